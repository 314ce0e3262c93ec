// The per-type inquiry exports of the by-reference interface (inqlin,
// inqarc, inqpoi, inqsur, inqser, inqpip): each finds the item by selector,
// checks its type and copies the values its creation function stored.
// Vertex arrays go out as new kernel arrays of 28-byte records (x, y, z,
// pen word) that the caller frees with mafree.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kernel/containers/arrays.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/edit/pen_word_forms.h"
#include "model/public/velko_api.h"

// Reads stored items back for callers that name them by selector. The exported functions start
// with inquiry_begin, which finds the item, checks its type through this function and sets the
// error flag; on failure they return 0 and leave their other outputs untouched. Surfaces and
// vector series build their vertex array before writing any of those outputs, so a failed
// allocation leaves them alone too. Nothing in the item is changed.
ItemRecord *inquiry_item(int selector, int type_low, int type_high) {
    ItemRecord *item = item_by_selector(selector);
    if (!item) return nullptr;
    // The sign of the type is ignored, so an item stored with a negative type is still found.
    int type = std::abs(item->type);
    return type >= type_low && type <= type_high ? item : nullptr;
}

void inquiry_display_values(const ItemRecord *item, int display[2]) {
    int values[2] = {0, 0};
    int count = 0, kind = 0;
    // The attribute counts only when it holds exactly two values of kind 2; otherwise both display
    // words go out as 0, so a caller cannot tell a missing attribute from stored zeros.
    if (item_get_attribute(item, 3, 2, values, &count, &kind) && kind == 2 && count == 2) {
        display[0] = (values[0] & 255) + 256 * (values[0] >> 8);
        display[1] = values[1];
    } else {
        display[0] = display[1] = 0;
    }
}

// Returns the handle of a new array, or 0 when the allocation fails. Polygon 0 takes its pen words
// from the first set, any other value from the second.
int inquiry_vertex_array(const ItemRecord *item, int polygon, int count, bool clear_marks, bool first_pen_zero) {
    // 28 is three doubles of 8 bytes plus a 4-byte word, without padding. A struct of these
    // members would usually take 32, hence the copying byte by byte below.
    int size = 28, status = 0, handle = 0;
    maallc(&size, &count, &handle, &status);
    if (status != 0) return 0;
    for (int k = 0; k < count; ++k) {
        double p[3] = {0, 0, 0};
        int32_t pen = 0;
        item_vertex(item, static_cast<VertexArray>(polygon), k, p);
        item_vertex_word(item, polygon == 0 ? kFirstWords : kSecondWords, k, &pen);
        int word = pen;
        // Only the first record is affected. Without this switch its word goes out as stored, mark
        // included, because the clearing below starts at the second vertex.
        if (k == 0 && first_pen_zero) word = 0;
        if (k > 0 && clear_marks) pen_word_clear_mark(&word);
        unsigned char record[28];
        std::memcpy(record, p, 24);
        std::memcpy(record + 24, &word, 4);
        // Array elements count from 1, so vertex 0 goes to element 1; each call stores one record.
        int first = k + 1, one = 1;
        mastor(&handle, &first, &one, record);
    }
    return handle;
}

// Size and count come by value so that their addresses can be passed to the kernel routines. data
// must hold element_size * count bytes.
int inquiry_new_array(int element_size, int count, const void *data) {
    int status = 0, handle = 0;
    maallc(&element_size, &count, &handle, &status);
    if (status != 0) return 0;
    int first = 1;
    // With count 0 the array is still requested but data is never read, so it may be null.
    if (count > 0) mastor(&handle, &first, &count, data);
    return handle;
}

int inquiry_has_attributes(const ItemRecord *item) { return item->attr_off != 0 ? 1 : 0; }

// Sets the flag in both cases, so callers need not clear it first; they add a 1 of their own only
// when a later step fails.
ItemRecord *inquiry_begin(int selector, int low, int high, int *error) {
    ItemRecord *item = inquiry_item(selector, low, high);
    *error = item ? 0 : 1;
    return item;
}

extern "C" {

int inqlin(const int *selector, int *layer, int *pen, double point[3], double direction[3], int *has_attr,
           int *error) {
    ItemRecord *item = inquiry_begin(*selector, kLine, kLine, error);
    if (!item) return 0;
    *layer = item->layer;
    *pen = item_int(item, line_layout::pen);
    // The mark is taken off the caller's copy, not the item. inqarc, inqpoi and inqpip hand the
    // pen word out as stored.
    pen_word_clear_mark(pen);
    item_point(item, line_layout::point, point);
    item_point(item, line_layout::direction, direction);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqarc(const int *selector, int *layer, double centre[3], double start_dir[3], double normal[3], double *radius,
           double *sweep, int *pen, int *has_attr, int *error) {
    // Low and high are the same constant, so only this one type passes; any other item gives error
    // 1, as if none were found.
    ItemRecord *item = inquiry_begin(*selector, kArc, kArc, error);
    if (!item) return 0;
    *layer = item->layer;
    item_point(item, arc_layout::centre, centre);
    item_point(item, arc_layout::start_dir, start_dir);
    item_point(item, arc_layout::normal, normal);
    *radius = item_real(item, arc_layout::radius);
    *sweep = item_real(item, arc_layout::sweep);
    *pen = item_int(item, arc_layout::pen);  // as stored
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqpoi(const int *selector, int *layer, int *pen, int *marker, double position[3], int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(*selector, kPoint, kPoint, error);
    if (!item) return 0;
    *layer = item->layer;
    *pen = item_int(item, point_layout::pen);
    *marker = item_int(item, point_layout::marker);
    item_point(item, point_layout::position, position);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inquire_surface(int selector, int *layer, double normal[3], int *count, int *vertices, int *hatch, int *flags,
                    int display[2], int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(selector, kSurface, kSurface, error);
    if (!item) return 0;
    int n = item_int(item, surface_layout::count);
    // Marks are cleared from the second vertex on, while the first vertex keeps its word
    // unchanged.
    int handle = inquiry_vertex_array(item, 0, n, true, false);
    if (!handle) {
        *error = 1;
        return 0;
    }
    *layer = item->layer;
    item_point(item, surface_layout::normal, normal);
    *count = n;
    *vertices = handle;
    // One word holds two values: the low three bits are the flags and the rest is the hatch. A
    // style of 43 gives hatch 5 and flags 3, since 43 = 5 * 8 + 3.
    int style = item_int(item, surface_layout::style);
    *hatch = style >> 3;
    *flags = style & 7;
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqsur(const int *selector, int *layer, double normal[3], int *count, int *vertices, int *hatch, int *flags,
           int display[2], int *has_attr, int *error) {
    // Only the selector is dereferenced; inquire_surface does the rest and serves callers that
    // have the selector as a value.
    return inquire_surface(*selector, layer, normal, count, vertices, hatch, flags, display, has_attr, error);
}

int inqser(const int *selector, int *layer, int *count, int *points, int *flag, int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(*selector, kVectorSeries, kVectorSeries, error);
    if (!item) return 0;
    // The header packs the count into its low twelve bits and the flag above them: 8195 = 2 * 4096
    // + 3 gives count 3 and flag 2.
    int header = item_int(item, series_layout::header);
    int n = header & 4095;
    // Unlike a surface, a series also gets its first pen word set to 0, so the stored one does not
    // reach the caller.
    int handle = inquiry_vertex_array(item, 0, n, true, true);
    if (!handle) {
        *error = 1;
        return 0;
    }
    *layer = item->layer;
    *count = n;
    *points = handle;
    *flag = header / 4096;
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inquire_pipe(int selector, int *layer, double start[3], double end[3], double vector[3], double *size1,
                 double *size2, int *word1, int *word2, int *pen, int display[2], int *has_attr, int *error) {
    // A range of types is accepted here, but the type found is not handed out; a caller that needs
    // it must get it elsewhere.
    ItemRecord *item = inquiry_begin(selector, kPipeFirst, kPipeLast, error);
    if (!item) return 0;
    *layer = item->layer;
    item_point(item, pipe_layout::start, start);
    item_point(item, pipe_layout::end, end);
    item_point(item, pipe_layout::vector, vector);
    *size1 = item_real(item, pipe_layout::size1);
    *size2 = item_real(item, pipe_layout::size2);
    *word1 = item_int(item, pipe_layout::word1);
    *word2 = item_int(item, pipe_layout::word2);
    *pen = item_int(item, pipe_layout::pen);
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqpip(const int *selector, int *layer, double start[3], double end[3], double vector[3], double *size1,
           double *size2, int *word1, int *word2, int *pen, int display[2], int *has_attr, int *error) {
    // The argument order must match inquire_pipe exactly, as neighbouring pointers of the same
    // type could be swapped without a compile error.
    return inquire_pipe(*selector, layer, start, end, vector, size1, size2, word1, word2, pen, display, has_attr,
                        error);
}

}  // extern "C"
