// The partition treatment worker: counts, erases, partitions, indexes and
// buffers the items of the active workspace that the item filter (and a
// region of items) chooses, through the model's selection walk.
#pragma once

#include <vector>

extern "C" {
// Runs one treatment over the item filter: 5 count, 9 erase, 11 partition
// on, off, reverse, add or remove, 16 buffer, 17 unbuffer, 18 swap, 19
// index build or kill. Returns 1 done, 0 failed; a failure sets the IF-error
// flag to 3 with an "(E) " line.
int treat4(int code);
}

struct ItemRecord;

// The reserved-index move the treatments use, for the other workers of the
// family: all members of one reserved index to the end of another. False
// when the index layer fails.
bool reserved_move_all(int from, int to);
// The group heads of a traversal kind, each with the items joined to it.
std::vector<std::vector<ItemRecord *>> item_groups_of(int kind);
