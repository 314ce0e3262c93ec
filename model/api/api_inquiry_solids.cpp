// Inquiry exports of the by-reference interface for solids, irregular
// solids, bends, tees and placement items (submodels and solid instances).
// Vertex and pen arrays go out as new kernel arrays the caller frees with
// mafree; arrays made before a later allocation fails are freed again.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"
#include "model/edit/pen_word_forms.h"

namespace {


// The further pens of a solid or irregular solid (count words, marks
// cleared) as a new kernel array.
int pen_array(const ItemRecord *item, int count) {
    std::vector<int> words(count > 0 ? count : 0);
    for (int k = 0; k < count; ++k) {
        // Starting from 0 gives a defined pen for a word that the call does not deliver.
        int32_t word = 0;
        item_vertex_word(item, kFurtherWords, k, &word);
        int w = word;
        // The mark is cleared in a local copy, so the words stored in the item keep theirs.
        pen_word_clear_mark(&w);
        words[k] = w;
    }
    // A count of 0 still yields a handle, so the callers may treat 0 as a failed allocation.
    return inquiry_new_array(4, count, words.data());
}

// Handles of 0 are skipped, so callers can pass every handle they might have made. Only copies are
// handed to mafree: the caller's own variables keep their old numbers and must not be used
// afterwards.
void free_arrays(std::initializer_list<int> handles) {
    for (int h : handles)
        if (h) mafree(&h);
}

}  // namespace

extern "C" {

// The arrays are made before other outputs are written, so when memory runs out only the error
// flag has changed. On success the vertex array, and the further pens if there are any, pass to
// the caller.
int inquire_extrusion(int selector, int *layer, double normal[3], double direction[3], double *depth, int *count,
                      int *vertices, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2],
                      int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(selector, kSolid, kSolid, error);
    if (!item) return 0;
    int n = item_int(item, solid_layout::count);
    // The flags word packs four things: bit 0 is flag_bit, bit 1 says that further pens exist, bit
    // 2 is edge_bit, and the bits from 3 up are the style. Flags of 45 give style 5, edge_bit 1,
    // no further pens and flag_bit 1.
    int flags = item_int(item, solid_layout::flags);
    // The vertices are those of polygon 0, with marks cleared from the second pen on; the first
    // pen keeps its stored word.
    int points = inquiry_vertex_array(item, 0, n, true, false);
    // The further pens are tried only once the vertices exist, so a 0 here can mean either that
    // there are none or that memory ran out.
    int further = points && (flags & 2) ? pen_array(item, n) : 0;
    // Testing the bit again separates the two cases: a missing pen array is an error only when the
    // item says it has further pens.
    if (!points || ((flags & 2) && !further)) {
        free_arrays({points, further});
        *error = 1;
        return 0;
    }
    *layer = item->layer;
    item_point(item, solid_layout::normal, normal);
    item_point(item, solid_layout::direction, direction);
    *depth = item_real(item, solid_layout::depth);
    *count = n;
    *vertices = points;
    *pens = further;
    *style = flags >> 3;
    *edge_bit = (flags >> 2) & 1;
    *flag_bit = flags & 1;
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqext(const int *selector, int *layer, double normal[3], double direction[3], double *depth, int *count,
           int *vertices, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2], int *has_attr,
           int *error) {
    return inquire_extrusion(*selector, layer, normal, direction, depth, count, vertices, pens, style, edge_bit,
                             flag_bit, display, has_attr, error);
}

// Works as inquire_extrusion does, with the same packing of the flags word, but gives two polygons
// of the same count and a second vector in place of direction and depth.
int inquire_irregular(int selector, int *layer, double normal[3], double second[3], int *count, int *first_polygon,
                      int *second_polygon, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2],
                      int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(selector, kIrregular, kIrregular, error);
    if (!item) return 0;
    int n = item_int(item, irregular_layout::count);
    int flags = item_int(item, irregular_layout::flags);
    int first = inquiry_vertex_array(item, 0, n, true, false);
    // Each allocation is tried only when the one before it succeeded, so after a failure the later
    // handles are 0 and free_arrays passes over them.
    int other = first ? inquiry_vertex_array(item, 1, n, true, false) : 0;
    int further = other && (flags & 2) ? pen_array(item, n) : 0;
    // Both polygons are required; the further pens only when bit 1 of the flags is set.
    if (!first || !other || ((flags & 2) && !further)) {
        free_arrays({first, other, further});
        *error = 1;
        return 0;
    }
    *layer = item->layer;
    item_point(item, irregular_layout::normal, normal);
    item_point(item, irregular_layout::second, second);
    *count = n;
    *first_polygon = first;
    *second_polygon = other;
    *pens = further;
    *style = flags >> 3;
    *edge_bit = (flags >> 2) & 1;
    *flag_bit = flags & 1;
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqirr(const int *selector, int *layer, double normal[3], double second[3], int *count, int *first_polygon,
           int *second_polygon, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2], int *has_attr,
           int *error) {
    return inquire_irregular(*selector, layer, normal, second, count, first_polygon, second_polygon, pens, style,
                             edge_bit, flag_bit, display, has_attr, error);
}

// Nothing is allocated here, so the inquiry can fail only when the selector names no bend, and the
// outputs are written straight away.
int inquire_pipe_bend(int selector, int *layer, double points[21], double *size1, double *size2, int *pen,
                      int display[2], int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(selector, kBend, kBend, error);
    if (!item) return 0;
    *layer = item->layer;
    // Stored points lie 24 bytes apart and fill three doubles each: the last one (k = 6) is read
    // at byte 144 and goes to points[18] to points[20].
    for (int k = 0; k < 7; ++k) item_point(item, bend_layout::points + 24 * k, points + 3 * k);
    *size1 = item_real(item, bend_layout::size1);
    *size2 = item_real(item, bend_layout::size2);
    *pen = item_int(item, bend_layout::pen);
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqpbe(const int *selector, int *layer, double points[21], double *size1, double *size2, int *pen,
           int display[2], int *has_attr, int *error) {
    return inquire_pipe_bend(*selector, layer, points, size1, size2, pen, display, has_attr, error);
}

int inquire_pipe_tee(int selector, int *layer, double points[9], double *size1, double *size2, int *pen,
                     int display[2], int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(selector, kTee, kTee, error);
    if (!item) return 0;
    *layer = item->layer;
    // Three stored triples go out in a fixed order: point in points[0] to points[2], u in
    // points[3] to points[5], v in points[6] to points[8].
    item_point(item, tee_layout::point, points);
    item_point(item, tee_layout::u, points + 3);
    item_point(item, tee_layout::v, points + 6);
    *size1 = item_real(item, tee_layout::size1);
    *size2 = item_real(item, tee_layout::size2);
    *pen = item_int(item, tee_layout::pen);
    inquiry_display_values(item, display);
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqptj(const int *selector, int *layer, double points[9], double *size1, double *size2, int *pen,
           int display[2], int *has_attr, int *error) {
    return inquire_pipe_tee(*selector, layer, points, size1, size2, pen, display, has_attr, error);
}

// Submodels and solid instances. The name buffer receives the file name and
// a terminating zero, so it must hold the name's length + 1 bytes.
int inquire_placement(int selector, int *layer, double origin[3], int *scale_flag, double scale[3], int *axes_flag,
                      double axes[9], double box[6], int *solid_id, int *pen, int *integer, int *flag, char *name,
                      int *name_length, int display[2], int *has_attr, int *error) {
    // Submodels (10) and solid instances (14) only, not the types between.
    ItemRecord *item = inquiry_begin(selector, kSubmodel, kInstance, error);
    // The types between the two limits pass the range test with the error flag already cleared, so
    // it has to be raised again along with dropping the item.
    if (item && std::abs(item->type) != kSubmodel && std::abs(item->type) != kInstance) item = nullptr, *error = 1;
    if (!item) return 0;
    // Each of these words holds a flag in bit 0 and a number above it. Flags2 of 25, for example,
    // gives axes_flag 1 and solid_id 12. The number in flags3 starts at bit 3, hence the division
    // by 8.
    int flags1 = item_int(item, placement_layout::flags1);
    int flags2 = item_int(item, placement_layout::flags2);
    int flags3 = item_int(item, placement_layout::flags3);
    *layer = item->layer;
    item_point(item, placement_layout::origin, origin);
    *scale_flag = flags1 & 1;
    // The stored factors are read only when the flag is set. Otherwise the caller gets 1, 1, 1 and
    // can apply the scale without looking at the flag.
    if (*scale_flag) {
        item_point(item, placement_layout::scale, scale);
    } else {
        scale[0] = scale[1] = scale[2] = 1.0;
    }
    *axes_flag = flags2 & 1;
    // The matrix starts as the identity (indices 0, 4 and 8 are the diagonal) and is overwritten
    // row by row only when the item has axes of its own.
    for (int k = 0; k < 9; ++k) axes[k] = k % 4 == 0 ? 1.0 : 0.0;
    if (*axes_flag)
        for (int k = 0; k < 3; ++k) item_point(item, placement_layout::axes + 24 * k, axes + 3 * k);
    // The box goes out as two corners in stored order, three doubles each.
    item_point(item, placement_layout::box_first, box);
    item_point(item, placement_layout::box_second, box + 3);
    *solid_id = flags2 / 2;
    *pen = item_int(item, placement_layout::pen);
    *integer = flags3 / 8;
    *flag = flags3 & 1;
    int length = 0;
    const char *stored = item_file_name(item, &length);
    if (stored && length > 0) std::memcpy(name, stored, length);
    // An item without a name gives an empty string. The name ends in a zero here, whereas the
    // header inquiries by pointer or id write a blank behind it.
    name[length > 0 ? length : 0] = '\0';
    *name_length = length;
    inquiry_display_values(item, display);
    // For a submodel the first display value comes from flags1 above its scale bit, so flags1 of 7
    // gives 3. This must follow inquiry_display_values, which fills both values and would
    // overwrite it.
    if (item->type == kSubmodel || item->type == -kSubmodel) display[0] = flags1 / 2;
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

int inqmuf(const int *selector, int *layer, double origin[3], int *scale_flag, double scale[3], int *axes_flag,
           double axes[9], double box[6], int *solid_id, int *pen, int *integer, int *flag, char *name,
           int *name_length, int display[2], int *has_attr, int *error) {
    return inquire_placement(*selector, layer, origin, scale_flag, scale, axes_flag, axes, box, solid_id, pen,
                             integer, flag, name, name_length, display, has_attr, error);
}

// Lets a caller size the name buffer before calling inquire_placement, which needs one byte more
// than this length for the zero. The length is 0 when the selector names no submodel or solid
// instance.
int inquire_placement_name_length(int selector, int *length, int *error) {
    ItemRecord *item = inquiry_begin(selector, kSubmodel, kInstance, error);
    if (item && std::abs(item->type) != kSubmodel && std::abs(item->type) != kInstance) item = nullptr, *error = 1;
    *length = 0;
    if (!item) return 0;
    // Only the length is wanted, so the returned name pointer is dropped.
    item_file_name(item, length);
    return 1;
}

int inqmuf_name_length(const int *selector, int *length, int *error) {
    return inquire_placement_name_length(*selector, length, error);
}

}  // extern "C"
