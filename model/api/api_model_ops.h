// Small model-database routines of the by-reference interface and their
// wrappers: the item at a list position, the join and g-dimension tests of
// an item, lists of the reserved indexes and of an item's joined group,
// lists widened by g-dimension ties, copying the extra attributes and the
// named indexes of one item to another, and reading a submodel's points.
#pragma once

struct ItemList;
struct ItemRecord;

extern "C" {
// The polygon operation of the surfaces the two item selectors name
// (polyop of model/public/velko_api.h, by value for the program's own calls).
int polygon_operation_items(int operand1, int operand2, int operation, ItemList **result1, ItemList **result2,
                            int *error);
// The item at the 1-based position of the list in *item (null out of
// range); 1 when there is one.
int list_item_by_position(ItemList **list, const int *position, ItemRecord **item);

// 1 when the item of the id is joined to its predecessor (negative type
// code) or the member after it in its reserved index is joined to it; 0
// otherwise or when no item has the id. The _ref form writes *result.
int item_joined(int id);
int item_joined_ref(const int *id, int *result);
// 1 when a generic dimension of the chain refers to the item of the id.
int item_in_gdim(int id);
int item_in_gdim_ref(const int *id, int *result);

// Widens the list by g-dimension ties until nothing more joins it: with
// referring set, the g-dimensions that refer to a member; with references
// set, the items a member g-dimension refers to. skip_hidden leaves out
// items not shown in the current occurrence. 0 when an entry cannot be
// added.
int list_add_gdim_refs(ItemList *list, int referring, int references, int skip_hidden);
// The by-reference form. Contract chosen where callers were written apart:
// the word some callers call the submodel flag is the referring switch
// above, as the routine itself defines it.
int list_add_tied_items_ref(ItemList **list, const int *referring, const int *references, const int *skip_hidden,
                            int *error);

// A new list with the members of PARTITION, BACKGROUND and FOREGROUND, in
// this order; *count_out their number. count is not used (callers pass the
// room they expect). 0 when the list cannot be made.
int partitions_to_list(int count, ItemList **list, int *count_out);
int partitions_to_list_ref(const int *count, ItemList **list, int *count_out, int *error);

// A new list with the members of an index that form the joined group of the
// item of the id: mode 3..5 the reserved index that holds the item, 7 the
// named index of the name (length bytes). 0 with message (16, 18) when no
// item has the id; 0 for another mode, a missing index or an item not in it.
int index_group_list(int mode, int length, const char *name, int id, ItemList **list);
int index_group_list_ref(const int *mode, const int *length, const char *name, const int *id, ItemList **list,
                         int *error);

// Makes attribute slots 6..15 of item 2 those of item 1 (slots only item 2
// has are removed) and moves item 2 from its named indexes into those of
// item 1. Items are sought in the first item of auxiliary chain B, then in
// the model chain. 0 with message (16, 18) when an id is not found, 0 when
// memory runs out.
int item_copy_extra_attributes(int id1, int id2);
int item_copy_extra_attributes_ref(const int *id1, const int *id2, int *error);

// submodel_points_read by reference.
int submodel_points_read_ref(const int *id, const int *all_flag, const int *first, const int *last, int *array,
                             int *count, int *error);
}
