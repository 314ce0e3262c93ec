// The partition treatment worker: counts, erases, partitions and indexes
// the items of the active workspace that the item filter chooses.
#pragma once

#include <vector>

extern "C" {
// Runs one treatment over the item filter: 5 count, 9 erase, 11 partition
// on, off, reverse, add or remove, 16 buffer, 17 unbuffer, 18 swap, 19
// index build or kill. Returns 1 done, 0 failed; a failure sets the IF-error
// flag to 3 with an "(E) " line.
int treat4(int code);
}

// Whether an item (a group head, not a joined item) meets the filter's
// type and fragment choices.
struct ItemRecord;
bool filter_matches_item(const ItemRecord *item);

// The reserved-index moves the treatments use, for the other workers of
// the family: one item (not its joined items) from the reserved index it
// is in to the end of another, and all members of one reserved index to
// the end of another. False when the index layer fails.
bool reserved_move_item(ItemRecord *item, int to);
bool reserved_move_all(int from, int to);
// The group heads of a traversal kind, each with the items joined to it.
std::vector<std::vector<ItemRecord *>> item_groups_of(int kind);
