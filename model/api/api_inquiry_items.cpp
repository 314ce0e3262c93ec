// Inquiry exports about items in general: the placed box corners of
// placement items, item headers by pointer or id, the last item of the
// chain, named-index names of an item and membership, and piping sizes;
// and the small single-item tests beside them (shape types, the series of
// walk slot 6, the type of the first member of PARTITION).
#include <cstdlib>
#include <cstring>

#include "model/api/api_draw.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/public/velko_api.h"

namespace {


// The first point of a vector series or the origin of a placement item
// (zeros for other types), and the file name of submodels and solid
// instances with a blank written after it (length 0 for other types).
void header_point_and_name(const ItemRecord *item, double point[3], char *name, int *length) {
    // The sign of the stored type is a separate mark (inq_item_header_ref reports it as joined),
    // so types are compared by absolute value.
    int type = std::abs(item->type);
    point[0] = point[1] = point[2] = 0.0;
    if (type == kVectorSeries)
        item_vertex(item, kFirstPolygon, 0, point);
    else if (type == kSubmodel || type == kInstance || type == kProfile || (type >= kShapeBody && type <= kCustom))
        item_point(item, placement_layout::origin, point);
    *length = 0;
    // Other types leave the name buffer untouched. For these two it must hold one byte more than
    // the name, because the blank written behind the name is not counted in the length.
    if (type == kSubmodel || type == kInstance) {
        const char *stored = item_file_name(item, length);
        // Without a stored name the length is forced to 0, so the blank lands in name[0].
        if (!stored) *length = 0;
        if (*length > 0) std::memcpy(name, stored, size_t(*length));
        name[*length] = ' ';
    }
}

// Both names are compared in the stored index form, so the literal is first converted with its 9
// characters.
bool is_visible_name(const char name[kIndexNameBytes]) {
    char visible[kIndexNameBytes];
    index_name_store("%VISIBLE%", 9, visible);
    return index_names_match(name, visible);
}

}  // namespace

extern "C" {

// The wide type range lets the selector name an item of whatever type. Items for which no placed
// corners can be computed then fail in the second test, which has to raise the error flag again
// because inquiry_begin has already cleared it.
int inq_instance_box_ref(const int *selector, double corners[24], int *error) {
    ItemRecord *item = inquiry_begin(*selector, -1000000, 1000000, error);
    double placed[8][3];
    if (!item || !item_placed_box_corners(item, placed)) {
        *error = 1;
        return 0;
    }
    // Eight corners of three doubles fill the 24 output values, corner after corner; on failure
    // the caller's array is not touched.
    std::memcpy(corners, placed, sizeof placed);
    return 1;
}

int inq_item_header_ref(ItemRecord **item_pointer, int *id, int *type, int *layer, int *joined, double point[3],
                        char *name, int *length, int *error) {
    // A null pointer, or a pointer to a null item, selects the first item of auxiliary chain 2.
    // inq_item_by_id_ref does the same for id 0.
    ItemRecord *item = item_pointer && *item_pointer ? *item_pointer : aux_chain_first(2);
    *error = item ? 0 : 1;
    // On failure the error flag is the only output written.
    if (!item) return 0;
    *id = item->id;
    *type = std::abs(item->type);
    *layer = item->layer;
    *joined = item->type < 0 ? 1 : 0;
    header_point_and_name(item, point, name, length);
    return 1;
}

int inq_item_by_id_ref(const int *id, int *type, int *layer, double point[3], char *name, int *length,
                       int *error) {
    ItemRecord *item = *id == 0 ? aux_chain_first(2) : item_find_by_id(*id);
    *error = item ? 0 : 1;
    if (!item) return 0;
    *type = std::abs(item->type);
    *layer = item->layer;
    header_point_and_name(item, point, name, length);
    return 1;
}

// Unlike the two header inquiries, this one gives the type with its sign. The count is that of a
// vector series, taken from the low 12 bits of its header word (8197 gives 5), and 0 for other
// types.
int inq_last_item_ref(int *id, int *type, int *count, int *error) {
    ItemRecord *item = active_stack()->tail;
    *error = item ? 0 : 1;
    if (!item) return 0;
    *id = item->id;
    *type = item->type;
    *count = std::abs(item->type) == kVectorSeries ? item_int(item, series_layout::header) & 4095 : 0;
    return 1;
}

// The number n counts from 1 and passes over %VISIBLE%. For an item in A, %VISIBLE% and B, n = 2
// gives B and n = 3 fails with length 0 and error flag 1.
int inquire_index_name(int selector, int n, char name[16], int *length, int *error) {
    ItemRecord *item = inquiry_begin(selector, -1000000, 1000000, error);
    if (!item) return 0;
    int seen = 0, names = item_index_name_count(item);
    for (int k = 0; k < names; ++k) {
        char stored[kIndexNameBytes];
        item_index_name_at(item, k, stored);
        // The order of the two tests matters: the visible name is skipped before the counter is
        // raised, so it uses up no number. An n below 1 matches nothing, because the counter is
        // already 1 at the first comparison.
        if (is_visible_name(stored) || ++seen != n) continue;
        // Trailing blanks are padding and are cut off. No terminator is written, so the caller
        // must rely on the length.
        int chars = kIndexNameBytes;
        while (chars > 0 && stored[chars - 1] == ' ') --chars;
        std::memcpy(name, stored, size_t(chars));
        *length = chars;
        return 1;
    }
    *length = 0;
    *error = 1;
    return 0;
}

int inq_item_index_name_ref(const int *selector, const int *n, char name[16], int *length, int *error) {
    return inquire_index_name(*selector, *n, name, length, error);
}

// The error flag is 1 both when the selector names no item and when the item is not in the index;
// the flag alone does not tell the two apart.
int item_in_named_index_ref(const int *selector, const char *name, const int *length, int *error) {
    ItemRecord *item = inquiry_begin(*selector, -1000000, 1000000, error);
    if (!item) return 0;
    char stored[kIndexNameBytes];
    index_name_store(name, *length, stored);
    int result = item_name_position(item, stored) >= 0 ? 1 : 0;
    *error = result ? 0 : 1;
    return result;
}

// The item is found by its id, not by a selector. An item that exists but is no pipe, tee or bend
// is a success with both sizes 0.
int inq_piping_sizes_ref(const int *id, double *first, double *second, int *error) {
    ItemRecord *item = item_find_by_id(*id);
    *error = item ? 0 : 1;
    if (!item) return 0;
    *first = *second = 0.0;
    int type = std::abs(item->type);
    if (type >= kPipeFirst && type <= kPipeLast) {
        *first = item_real(item, pipe_layout::size1);
        *second = item_real(item, pipe_layout::size2);
    } else if (type == kTee) {
        *first = item_real(item, tee_layout::size1);
        *second = item_real(item, tee_layout::size2);
    } else if (type == kBend) {
        *first = item_real(item, bend_layout::size1);
        *second = item_real(item, bend_layout::size2);
    }
    return 1;
}

int item_is_shape_by_id(int id) {
    ItemRecord *item = item_find_by_id(id);
    return item && item_is_shape_type(item->type) ? 1 : 0;
}

int walk_six_current_series(ItemRecord **item) {
    // The slot is only read, so the traversal stays where it is.
    ItemRecord *current = active_stack()->slots[6].current;
    *item = current && std::abs(current->type) == kVectorSeries ? current : nullptr;
    return *item ? (*item)->id : 0;
}

int partition_first_type(void) {
    ItemRecord *item = partition_first_item();
    return item ? item->type : 0;
}

}  // extern "C"
