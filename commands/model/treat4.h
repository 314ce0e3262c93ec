// The partition treatment worker: counts, erases, partitions and indexes
// the items of the active workspace that the item filter chooses.
#pragma once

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
