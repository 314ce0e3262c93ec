// Committing detached items held in item lists to the active workspace:
// appending them as new items (parlst) and putting them in the places of
// items of the model (items_exchange, replace_items_ref).
//
// Detached items are records and blocks booked on the detached-item counter
// (model_malloc_item), linked in no chain; once committed they are booked on
// the model's counter, and items that leave the model go back to the
// detached counter.
#pragma once

struct ItemList;

extern "C" {
// Appends the list's items, in order, at the tail of the active chain with
// new ids, as members of PARTITION when partitions are on and of FOREGROUND
// otherwise, and enters them into the named indexes whose names they carry.
// 0 with message (16, 16) for an empty entry and with (16, 26) when the
// model's memory limit would be exceeded; nothing is committed then. 1 done.
int items_append_from_list(ItemList *list);
// The export over items_append_from_list: *error 1 when it failed.
int parlst(ItemList **list, int *error);
// Puts item k of list 2 (detached) in the place of item k of list 1 (items
// of the model): its position in the chain and in every index that holds
// the old item, the old item's id, memberships and named-index names, and
// the references of generic dimensions. The old items leave the model,
// detached; list 1 still names them and the caller frees them. 0 when the
// lengths differ, with message (16, 16) for an empty entry or an item not
// in the model, with (16, 26) when the memory limit would be exceeded;
// nothing is changed then.
int items_exchange(ItemList *list1, ItemList *list2);
// As items_exchange, the old items then being freed; *status 0 done, 1
// failed.
int replace_items_ref(ItemList **list_a, ItemList **list_b, int *status);
}
