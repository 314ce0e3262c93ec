// Drawing items by list, slot or chain, and dropping their cached display
// lists, through the display layer's hooks. A display list has its item's
// id as object id; its sub-objects use id * object_id_factor() + k.
#pragma once

struct ItemRecord;
struct ItemList;

extern "C" {
// 100000, the factor of the sub-object ids.
int object_id_factor(void);
// Draws one item: index < 0 the given item (null: the first item of
// auxiliary chain B), 0 the first item of chain B, 1..6 the current item of
// that traversal slot, above 6 none. With only_if_shown set and the item not
// shown in the occurrence nothing is drawn (success). Otherwise the item is
// drawn with the two words, and, unless the window layer's pending-switch
// flag is set, its occurrence bit is set when it was drawn and cleared
// otherwise. Error flag 1 without an item or when drawing fails.
int item_draw_ref(const int *index, ItemRecord **item, const int *occurrence, const int *only_if_shown,
                  int *first, int *second, int *error);
// Draws the items of the list in list order; 0 when one was not drawn.
int list_draw(ItemList *list);
// Drops the display lists (and the sub-objects' and cached texts) of every
// item of the list; 1.
int list_invalidate_display(ItemList *list);
// The same for every member of PARTITION; 0 when the walk cannot start.
int partition_invalidate_display(void);
// Drops the display lists of one object id and its sub-objects; 1.
int display_object_forget(int id);
// 1 when the display-object id is a member's id of PARTITION, that id times
// the factor, or divided by the factor equals a member's id.
int display_object_in_partition(int object_id);
// The first member of PARTITION; null with message (13, 13) (unless
// messages are suppressed) and the model's error code 3 when partitions are
// off or PARTITION is empty.
ItemRecord *partition_first_item(void);
// The id of the first member of PARTITION (0 as partition_first_item
// fails); *status always 0.
int inq_itemHandle(int *status);
}
