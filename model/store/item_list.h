// ItemList: an ordered list of item records that holds each item at most
// once. Entries are kept in chunks of 127, so a position never changes while
// the list lives; 101 hash buckets over the first word of the record (its
// handle) find an item already present. A list holds pointers to items, not
// copies; deleting the list does not free the items.
#pragma once

struct ItemRecord;
struct ItemList;

extern "C" {
// A new empty list; null when memory runs out.
ItemList *list_create(void);
// Appends the item unless it is already present. Returns its 0-based
// position (the existing one for an item already present); -1 for a null
// list or item, or when memory runs out.
int list_add_item(ItemList *list, ItemRecord *item);
// The item at a 0-based position; null outside the list or for a null list.
ItemRecord *list_item_at(const ItemList *list, int position);
// Number of entries; 0 for a null list.
int list_length(const ItemList *list);
// The 0-based position of the item; -1 when absent or for a null list.
int list_position(const ItemList *list, const ItemRecord *item);
// Frees the list (not its items). 1 done, 0 for a null list.
int list_delete(ItemList *list);

// The export over list_add_item: appends the item unless present; *position
// and the result are its 1-based position, 0 for a null list or when memory
// runs out.
int lisadd(ItemList **list, ItemRecord **item, int *position);
}
