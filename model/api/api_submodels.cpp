// Submodel routines of the by-reference interface (see model/api/api_submodels.h).
#include "model/api/api_submodels.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "kernel/messages/messages.h"
#include "model/api/api_error_flag.h"
#include "model/geometry/geometry_arcs.h"
#include "model/store/item_access.h"
#include "model/build/item_build.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_resize.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_stack.h"
#include "model/edit/item_edit.h"
#include "model/edit/placement_transform.h"
#include "model/model_files/submodel_merge.h"
#include "model/index/traversal.h"

namespace {

// Changes, expands, loads and reports submodel items, each of which names a model file and carries
// a placement for that file's items. Expansion goes through submodel_merge into the model chain,
// while loading builds detached records first and appends them to auxiliary chain A only when the
// whole load has succeeded. The inquiries look an id up in the model chain and then in chain A, so
// they also serve loaded items. The by-reference forms pass on to the by-value ones and turn the
// result into an error flag.
const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

bool is_submodel(const ItemRecord *item) { return item && std::abs(item->type) == kSubmodel; }

// Puts the new file name in place of the old one: the name area (rounded to
// whole words) grows or shrinks at its end.
bool replace_file_name(ItemRecord *item, const char *name, int length) {
    int old_length = 0;
    item_file_name(item, &old_length);
    // Kept as an offset, with item->data read afresh at each use, so no address is held across a
    // resize.
    const size_t at = uint32_t(item_int(item, placement_layout::name));
    const int old_space = int(text_space(size_t(old_length))), new_space = int(text_space(size_t(length)));
    const int delta = new_space - old_space;
    // Growth opens the gap just behind the old area, shrinking cuts just behind the new one, so
    // data after the name moves as a whole. With areas of 8 and 16 bytes, delta is 8 at offset at
    // + 8; the other way round it is -8 at the same offset. A failed resize returns before the
    // name or its length is touched.
    if (delta > 0 && !item_data_resize(item, item->data + at + old_space, delta, 1)) return false;
    if (delta < 0 && !item_data_resize(item, item->data + at + new_space, delta, 1)) return false;
    // The whole area is cleared first, so the padding behind a name that does not fill its last
    // word is zero.
    std::memset(item->data + at, 0, size_t(new_space));
    std::memcpy(item->data + at, name, size_t(length));
    item_set_int(item, placement_layout::name_length, length);
    return true;
}

// The item of the id in the model chain, else in auxiliary chain A.
ItemRecord *item_anywhere(int id) {
    ItemRecord *item = item_find_by_id(id);
    // Chain A is walked only when the model chain has no such id, so a model item wins over a
    // chain A item with the same id.
    for (ItemRecord *aux = aux_chain_first(1); !item && aux; aux = aux->next)
        if (aux->id == id) item = aux;
    return item;
}

// Submodels nested deeper than this are left as submodel items (a file
// that places itself ends there).
const int kNestingLimit = 16;

// The items of a model file placed by origin, scale factors and axes (null:
// none), generic dimension references cleared, as detached records; with
// depth above 0 each submodel among them is replaced by its own file's
// items, placed by it (its placement is in the file's frame already), to
// that depth, their pens edited by its pen word; one whose file cannot be read (the reader reports it) or
// placed gives no items. False when the file cannot be read or an item cannot be placed (nothing
// is kept then).
bool load_placed_items(const double origin[3], const double *scale, const double *axes, int length,
                       const char *name, int depth, std::vector<ItemRecord *> *out) {
    ItemRecord *first = nullptr;
    int total = 0, count = 0;
    if (!model_file_load_items(name, length, 0, 0, 0, &first, &total, &count)) return false;
    std::vector<ItemRecord *> loaded;
    // The pointers are gathered before the links are cut, because this walk needs next. From here
    // the vector alone owns the records, and each path below must free them or hand them on.
    for (ItemRecord *item = first; item; item = item->next) loaded.push_back(item);
    for (ItemRecord *item : loaded) item->next = item->prev = nullptr;
    auto free_all = [](std::vector<ItemRecord *> &items) {
        for (ItemRecord *item : items) item_free(item, 0);
        items.clear();
    };
    ItemTransform t;
    if (!placement_transform(origin, scale, axes, &t)) {
        free_all(loaded);
        return false;
    }
    const bool identity = placement_is_identity(origin, scale, axes);
    for (ItemRecord *item : loaded) {
        // Nothing has been added to *out yet, so freeing the loaded records here leaves the
        // caller's vector as it was. That is why placing is a separate pass from the nested
        // expansion below.
        if (!identity && !placement_apply(item, t)) {
            free_all(loaded);
            return false;
        }
        if (std::abs(item->type) == kGdim)
            for (size_t at : kGdimRefs) item_set_int(item, at, 0);
    }
    for (ItemRecord *item : loaded) {
        std::vector<ItemRecord *> inner;
        if (depth > 0 && is_submodel(item)) {
            // These values already include the outer placement, applied in the pass above. With
            // the file placed at (10,0,0) and a nested submodel at (5,0,0) in it, without scale or
            // axes, the origin read here is (15,0,0), and the inner file needs no second placing
            // by the outer one.
            double o[3], f[3], a[9];
            item_point(item, placement_layout::origin, o);
            item_point(item, placement_layout::scale, f);
            for (int k = 0; k < 3; ++k) item_point(item, placement_layout::axes + 24 * size_t(k), a + 3 * k);
            const bool scaled = item_int(item, placement_layout::flags1) & 1;
            const bool turned = item_int(item, placement_layout::flags2) & 1;
            int n = 0;
            const char *file = item_file_name(item, &n);
            const std::string inner_name(file ? file : "", file && n > 0 ? size_t(n) : 0);
            // The result is ignored on purpose of the rule above: a failed load adds nothing to
            // inner, so this submodel vanishes and the rest of the file is still delivered.
            if (!inner_name.empty())
                load_placed_items(o, scaled ? f : nullptr, turned ? a : nullptr, n, inner_name.c_str(), depth - 1,
                                  &inner);
            // The nested submodel's pen word edits its items' pens, as the
            // expansion of a submodel does; an outer one's edit comes after.
            const int pen_word = item_int(item, placement_layout::pen);
            if (pen_word)
                for (ItemRecord *x : inner) item_set_pens(x, pen_word, 1);
            // Freed only now, after its placement, name and pen word have been read. The inner
            // items take its position in the order of *out.
            item_free(item, 0);
            out->insert(out->end(), inner.begin(), inner.end());
            continue;
        }
        out->push_back(item);
    }
    return true;
}

}  // namespace

extern "C" {

int submodels_replace(int mode, int n, const char *name, const char *old_name, int old_length, const char *new_name,
                       int new_length, int whole_selection, int any_case, int *count) {
    *count = 0;
    // One trailing blank at most is dropped from each name: "ab " with length 3 is compared as
    // "ab" with length 2.
    if (old_length > 0 && old_name[old_length - 1] == ' ') --old_length;
    if (new_length > 0 && new_name[new_length - 1] == ' ') --new_length;
    for (ItemRecord *item : selection_items(mode, n, name, false)) {
        if (!is_submodel(item)) continue;
        int length = 0;
        const char *file = item_file_name(item, &length);
        // Lengths must agree before the bytes are compared, so a name that merely begins with the
        // old one does not match, and neither comparison reads past the shorter name.
        const bool same = file && length == old_length &&
                          (any_case ? strncasecmp(file, old_name, size_t(length)) == 0
                                    : std::memcmp(file, old_name, size_t(length)) == 0);
        if (!whole_selection && !same) continue;
        if (!replace_file_name(item, new_name, new_length)) {
            // Items changed before the failure keep their new name. *count tells how many there
            // are, and the model is marked modified on their account.
            if (*count) model_mark_modified();
            return 0;
        }
        ++*count;
    }
    if (*count) model_mark_modified();
    return 1;
}

int submodels_rename_file(int mode, int n, const char *name, const char *old_name, int old_length,
                          const char *new_name, int new_length, int, int, int) {
    int count = 0;
    // Exact case and only matching names; the count of changed items is dropped, so a caller that
    // needs it uses submodels_replace.
    return submodels_replace(mode, n, name, old_name, old_length, new_name, new_length, 0, 0, &count);
}

int submodels_rename_file_ref(const int *mode, const int *n, const char *name, const char *old_name,
                              const int *old_length, const char *new_name, const int *new_length, const int *further1,
                              const int *further2, const int *further3, int *error) {
    flag_result(submodels_rename_file(*mode, *n, name, old_name, *old_length, new_name, *new_length, *further1,
                                      *further2, *further3),
                error);
    return 0;
}

int submodel_expand(int id, int, int *first, int *last) {
    *first = *last = 0;
    ItemRecord *item = item_find_by_id(id);
    if (!is_submodel(item)) {
        print_message_by_value(16, 19);
        return 0;
    }
    double origin[3], scale[3], axes[9], box[6];
    item_point(item, placement_layout::origin, origin);
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 3; ++k) item_point(item, placement_layout::axes + 24 * size_t(k), axes + 3 * k);
    const int scale_flag = item_int(item, placement_layout::flags1) & 1;
    const int axes_flag = item_int(item, placement_layout::flags2) & 1;
    int length = 0;
    const char *file = item_file_name(item, &length);
    // The merge gets its own copy of the name, so its argument does not point into the item's
    // block while new items are being added.
    std::vector<char> name(file, file + length);
    // item->layer counts from 0 and the merge takes a layer counted from 1: a stored 4 is passed
    // as 5. submodel_load_aux makes the opposite step.
    if (!submodel_merge(origin, scale, axes, item->layer + 1, scale_flag, axes_flag,
                        item_int(item, placement_layout::pen), length, name.data(), box, 0, 0, first, last))
        return 0;
    // Deleted last, once its items are in the model; a failed merge has already returned with the
    // submodel in place.
    return free_item_by_number(id);
}

int submodel_expand_ref(const int *id, const int *size_flag, int *first, int *last, int *error) {
    return flag_result(submodel_expand(*id, *size_flag, first, last), error);
}

int submodel_load_aux(const double origin[3], const double scale[3], const double axes[9], int layer,
                      int scale_flag, int axes_flag, int flags, int length, const char *name, int *result) {
    *result = 0;
    // With length 0 the name runs to the comma or the terminator: "part.mod,2" gives 8.
    if (length <= 0)
        while (name[length] && name[length] != ',') ++length;
    std::vector<ItemRecord *> items;
    // Without bit 0 the depth is 0, and nested submodels stay as placed submodel items.
    if (!load_placed_items(origin, scale_flag ? scale : nullptr, axes_flag ? axes : nullptr, length, name,
                           (flags & 1) ? kNestingLimit : 0, &items))
        return 0;
    for (ItemRecord *item : items) {
        // A layer below 1 leaves each item on the layer its file gave it.
        if (layer >= 1) item->layer = layer - 1;
        item->next = item->prev = nullptr;
        aux_chain_append(1, item);
    }
    *result = int(items.size());
    return 1;
}

int submodel_load_aux_ref(const double origin[3], const double scale[3], const double axes[9], const int *layer,
                          const int *scale_flag, const int *axes_flag, const int *flags, const int *length,
                          const char *name, int *result, int *error) {
    // Emptied before the load is tried, so after a failure chain A is empty and does not still
    // hold the previous items.
    aux_chain_clear(1);
    return flag_result(
        submodel_load_aux(origin, scale, axes, *layer, *scale_flag, *axes_flag, *flags, *length, name, result), error);
}

double inq_submodel_placement(int id, char *name, int *length, double origin[3], int *flag, double scale[3],
                              int *scale_flag, int *axes_flag, double axes[9]) {
    ItemRecord *item = item_anywhere(id);
    if (!is_submodel(item)) {
        print_message_by_value(16, 18);
        return 0;
    }
    const char *file = item_file_name(item, length);
    if (file) std::memcpy(name, file, size_t(*length));
    // The blank goes behind the last character, so the caller's buffer needs room for *length + 1
    // bytes. No terminator is written.
    name[*length] = ' ';
    item_point(item, placement_layout::origin, origin);
    *flag = (item_int(item, placement_layout::flags2) >> 1) & 1;
    *scale_flag = item_int(item, placement_layout::flags1) & 1;
    *axes_flag = item_int(item, placement_layout::flags2) & 1;
    double smallest = 1.0;
    scale[0] = scale[1] = scale[2] = 1.0;
    if (*scale_flag) {
        item_point(item, placement_layout::scale, scale);
        // Signs survive because only absolute values are compared: factors (2, 4, -6) give
        // smallest 2 and come back as (1, 2, -3). Multiplying by the returned value restores them.
        // A zero factor skips the division and makes the result 0.
        smallest = std::min(std::fabs(scale[0]), std::min(std::fabs(scale[1]), std::fabs(scale[2])));
        if (smallest > 0)
            for (int k = 0; k < 3; ++k) scale[k] /= smallest;
    }
    // Indices 0, 4 and 8 are the diagonal, giving the identity when the item has no axes.
    // Otherwise the three rows overwrite it, each 24 bytes (three doubles) further on in the item.
    for (int k = 0; k < 9; ++k) axes[k] = k % 4 == 0 ? 1.0 : 0.0;
    if (*axes_flag)
        for (int k = 0; k < 3; ++k) item_point(item, placement_layout::axes + 24 * size_t(k), axes + 3 * k);
    return smallest;
}

int pick_arc_bend_record(int id, PickRecord *record) {
    ItemRecord *item = item_anywhere(id);
    if (!item) {
        print_message_by_value(16, 18);
        return 0;
    }
    // Preset to failure; only a status of 0 from the call below counts as done, and it is turned
    // round into this interface's 1.
    int status = 1;
    pick_record_of_item(item, record, &status);
    return status == 0 ? 1 : 0;
}

double pick_face_data_ref(const int *id, char *name, int *length, double origin[3], int *flag, double scale[3],
                          int *scale_flag, int *axes_flag, double axes[9], int *error) {
    const double smallest = inq_submodel_placement(*id, name, length, origin, flag, scale, scale_flag, axes_flag, axes);
    *error = smallest == 0 ? 1 : 0;
    return smallest;
}

int pick_edge_data_ref(const int *id, PickRecord *record, int *error) {
    return flag_result(pick_arc_bend_record(*id, record), error);
}

}  // extern "C"
