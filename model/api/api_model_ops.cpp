// Small model-database routines of the by-reference interface (see
// model/api/api_model_ops.h).
#include "model/api/api_model_ops.h"

#include <cstdlib>
#include <vector>

#include "kernel/messages/messages.h"
#include "model/api/api_error_flag.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_points.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/traversal.h"

namespace {

const int kFirstExtraSlot = 6, kLastSlot = 15;

// An item of the id: the first item of auxiliary chain B, else the chain's.
ItemRecord *extra_attribute_item(int id) {
    ItemRecord *first = aux_chain_first(2);
    if (first && first->id == id) return first;
    return item_find_by_id(id);
}

// Names item 2 in an index, keeping the name and the membership together.
bool enter_named(IndexHeader *index, ItemRecord *item) {
    if (item_name_position(item, index->name) >= 0) return true;
    if (!item_index_name_add(item, index->name, kIndexNameBytes, 1)) return false;
    if (index_insert(index, -1, {item->handle})) return true;
    item_index_name_remove(item, item_name_position(item, index->name), 1);
    return false;
}

bool copy_extra_slots(const ItemRecord *from, ItemRecord *to) {
    for (int slot = kFirstExtraSlot; slot <= kLastSlot; ++slot) {
        int count = 0, kind = 0;
        unsigned char probe[4];
        item_get_attribute(from, slot, 0, probe, &count, &kind);  // sets count and kind when present
        if (kind == 0) {
            item_remove_attribute(to, slot, 1);
            continue;
        }
        std::vector<unsigned char> values(size_t(attribute_value_bytes(kind, count)) + 4);
        if (!item_get_attribute(from, slot, int(values.size() / 4), values.data(), &count, &kind) ||
            !item_set_attribute(to, slot, kind, count, values.data(), 1))
            return false;
    }
    return true;
}

bool move_named_indexes(const ItemRecord *from, ItemRecord *to) {
    ModelStack *stack = active_stack();
    char name[kIndexNameBytes];
    while (item_index_name_at(to, 0, name)) {
        IndexHeader *index = named_index_find(stack, name);
        if (index) index_remove_handles(index, {to->handle});
        if (!item_index_name_remove(to, 0, 1)) return false;
    }
    for (int k = 0; item_index_name_at(from, k, name); ++k) {
        IndexHeader *index = named_index_find(stack, name);
        if (index && !enter_named(index, to)) return false;
    }
    return true;
}

}  // namespace

extern "C" {

int list_item_by_position(ItemList **list, const int *position, ItemRecord **item) {
    *item = list && *list && *position >= 1 ? list_item_at(*list, *position - 1) : nullptr;
    return *item ? 1 : 0;
}

int item_joined(int id) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) return 0;
    if (item->type < 0) return 1;
    int number = item_reserved_index(item);
    if (number == kNotReserved) return 0;
    IndexHeader *index = reserved_index(active_stack(), number, false);
    int position = index ? index_position_of(index, item) : -1;
    if (position < 0) return 0;
    ItemRecord *after = index_member_at(index, position + 1);
    return after && after->type < 0 ? 1 : 0;
}

int item_joined_ref(const int *id, int *result) { return *result = item_joined(*id); }

int item_in_gdim(int id) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) return 0;
    for (ItemRecord *g = active_stack()->head; g; g = g->next) {
        if (std::abs(g->type) != kGdim) continue;
        for (int k = 0; k < 4; ++k)
            if (gdim_reference(g, k) == item) return 1;
    }
    return 0;
}

int item_in_gdim_ref(const int *id, int *result) { return *result = item_in_gdim(*id); }

int list_add_gdim_refs(ItemList *list, int referring, int references, int skip_hidden) {
    if (!list) return 0;
    auto add = [&](ItemRecord *item, bool *grew) {
        if (skip_hidden && !item_passes_filter(item, 1)) return true;
        if (list_position(list, item) >= 0) return true;
        *grew = true;
        return list_add_item(list, item) >= 0;
    };
    for (bool grew = true; grew;) {
        grew = false;
        if (referring) {
            for (ItemRecord *g = active_stack()->head; g; g = g->next) {
                if (std::abs(g->type) != kGdim || list_position(list, g) >= 0) continue;
                for (int k = 0; k < 4; ++k) {
                    ItemRecord *target = gdim_reference(g, k);
                    if (target && list_position(list, target) >= 0) {
                        if (!add(g, &grew)) return 0;
                        break;
                    }
                }
            }
        }
        if (references) {
            for (int at = 0; at < list_length(list); ++at) {
                ItemRecord *g = list_item_at(list, at);
                if (!g || std::abs(g->type) != kGdim) continue;
                for (int k = 0; k < 4; ++k) {
                    ItemRecord *target = gdim_reference(g, k);
                    if (target && !add(target, &grew)) return 0;
                }
            }
        }
    }
    return 1;
}

int list_add_tied_items_ref(ItemList **list, const int *referring, const int *references, const int *skip_hidden,
                            int *error) {
    return flag_result(list_add_gdim_refs(*list, *referring, *references, *skip_hidden), error);
}

int partitions_to_list(int, ItemList **list, int *count_out) {
    *count_out = 0;
    *list = list_create();
    if (!*list) return 0;
    ModelStack *stack = active_stack();
    for (int number : {kPartitionIndex, kBackgroundIndex, kForegroundIndex}) {
        IndexHeader *index = reserved_index(stack, number, false);
        if (!index) continue;
        for (int k = 0; k < index->count; ++k) {
            ItemRecord *item = index_member_at(index, k);
            if (item && list_add_item(*list, item) < 0) {
                list_delete(*list);
                *list = nullptr;
                return 0;
            }
        }
    }
    *count_out = list_length(*list);
    return 1;
}

int partitions_to_list_ref(const int *count, ItemList **list, int *count_out, int *error) {
    return flag_result(partitions_to_list(*count, list, count_out), error);
}

int index_group_list(int mode, int length, const char *name, int id, ItemList **list) {
    *list = nullptr;
    ItemRecord *item = item_find_by_id(id);
    if (!item) {
        print_message_by_value(16, 18);
        return 0;
    }
    IndexHeader *index = nullptr;
    if (mode >= 3 && mode <= 5) {
        int number = item_reserved_index(item);
        if (number != kNotReserved) index = reserved_index(active_stack(), number, false);
    } else if (mode == 7) {
        index = index_lookup(name, length, 0);
    }
    return index ? index_group_to_list(item, index, list) : 0;
}

int index_group_list_ref(const int *mode, const int *length, const char *name, const int *id, ItemList **list,
                         int *error) {
    return flag_result(index_group_list(*mode, *length, name, *id, list), error);
}

int item_copy_extra_attributes(int id1, int id2) {
    ItemRecord *from = extra_attribute_item(id1), *to = extra_attribute_item(id2);
    if (!from || !to) {
        print_message_by_value(16, 18);
        return 0;
    }
    if (from == to) return 1;  // already its own
    return copy_extra_slots(from, to) && move_named_indexes(from, to) ? 1 : 0;
}

int item_copy_extra_attributes_ref(const int *id1, const int *id2, int *error) {
    return flag_result(item_copy_extra_attributes(*id1, *id2), error);
}

int submodel_points_read_ref(const int *id, const int *all_flag, const int *first, const int *last, int *array,
                             int *count, int *error) {
    return flag_result(submodel_points_read(*id, *all_flag, *first, *last, array, count), error);
}

}  // extern "C"
