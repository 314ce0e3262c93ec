// The partition actions: what a partition statement does with the items its
// selection walk delivered (an item list, joined items listed after their
// head).
#pragma once

struct ItemList;
struct ItemRecord;

// The action codes of item_paerbu.
enum PartitionAction {
    kActionDelete = 1,            // the items leave the model
    kActionPartitionSet = 4,      // PARTITION becomes exactly the listed items
    kActionPartitionAdd = 5,      // the items join PARTITION
    kActionBuffer = 6,            // the items are parked in BUFFER
    kActionBufferErase = 7,       // parked in BUFFER and taken off the screen
    kActionPartitionRemove = 8,   // the items leave PARTITION for FOREGROUND
    kActionIndexRemove = 9,       // the items leave the named index
    kActionIndexAdd = 10,         // the items join the named index (made when missing)
};

extern "C" {
// Applies a partition action to the items of a list in the active
// workspace; name (length bytes) names the index of actions 9 and 10. An
// empty or null list changes nothing. 1 done; 0 for an unknown action or
// when the index layer fails (what was done before stays).
int item_paerbu(int action, ItemList *list, const char *name, int length);
}

// Moves one item (not the items joined to it) from the reserved index it is
// in to the end of reserved index to. False when the index layer fails.
bool reserved_move_one(ItemRecord *item, int to);
