// Reading the item records of the older model-file layouts 9 (single-
// precision reals) and 10 (doubles), which are read but never written: each
// record is decoded into an item whose data block is the newest layout's
// byte image, so that everything downstream sees the same item it would
// have read from a current file. Also the conversion of the slit contours of
// those layouts into the current convention for inner contours.
#pragma once
#include <cstdint>

struct ItemRecord;
struct ModelFileReader;

// Reads the record at the reader's position of a layout-9 or layout-10
// file (layout 9 or 10). 1 with *item (a detached node, no id, not linked)
// and *record_bytes = block size + 20; 0 with no item when the file ends
// inside the record, memory runs out, the type code is not one of these
// layouts (no message), or the record is damaged: a size word too small for
// the fields its type part places or larger than the file, or a count that
// cannot fit the record (message (16, 230)). A trailer that does not match the attribute area
// keeps the item without attributes (message (16, 54), except for the
// silent 4-byte case of annotations and texted dimensions). size_flag is not
// used. The node and block come from model_malloc (allocator non-zero) or
// model_malloc_item.
int older_item_read(ModelFileReader *reader, int layout, int size_flag, int allocator, ItemRecord **item,
                    int *record_bytes);

// The contour conversion of an item just read from layout 9 or 10: a
// surface, solid or irregular solid has its slits turned into inner
// contours (see contour_rebuild); other types are left alone. 1 done; 0
// after message (16, 9) when the polygon is inconsistent.
int older_contour_convert(ItemRecord *item);

extern "C" {
// The record readers of the two layouts over a caller's block buffer: the
// buffer of block_size bytes, *position and *bytes (updated) as
// model_openfile left them, the open unit, the allocator (non-zero: model
// memory) and the swap flag. 1 with *item, 0 with no item (as
// older_item_read).
int model_item_read_layout10(unsigned char *buffer, int block_size, int *position, int *bytes, int unit,
                             int allocator, int swap, ItemRecord **item);
int model_item_read_layout9(unsigned char *buffer, int block_size, int *position, int *bytes, int unit,
                            int allocator, int swap, ItemRecord **item);

// The conversion of the three polygon types: 1 done, 0 after message
// (16, 9). Each takes only its own type.
int contour_convert_surface(ItemRecord *item);
int contour_convert_solid(ItemRecord *item);
int contour_convert_irregular(ItemRecord *item);
}

// One or two polygons of n vertices, converted together: points (3n
// doubles each) and vertex words. q and g are null for one polygon.
struct ContourArrays {
    int n = 0;
    double *p = nullptr;
    int32_t *f = nullptr;
    double *q = nullptr;
    int32_t *g = nullptr;
};

// Marks the slits: for a vertex i with word 0 (in both word arrays), the
// first j >= i + 4 with j + 1 < n and word 0 where point i equals point
// j + 1 and point i + 1 equals point j (in both polygons) gets its word and
// that of i set to -1.
void contour_mark_slits(ContourArrays *arrays);
// Rebuilds the arrays from a copy of the marked ones: the outer contour
// first, then each inner contour closed on its first vertex and followed by
// the outer contour's last vertex again, the jumps marked with -1, the last
// vertex with the outer contour's last word. False when the polygon is
// inconsistent (the arrays may then be partly rewritten).
bool contour_rebuild(ContourArrays *arrays);
