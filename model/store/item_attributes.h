// The AttributeArea at the end of an item's data block, and the named-index
// names behind the MembershipWord.
//
// AttributeArea: a mask word (bit n-1 set when slot n is present, slots
// 1..15), then for each present slot in slot order a tag word (kind * 256 +
// count; kind 1 text, 2 integers, 3 reals) and its values: a text of count
// bytes filled with zeros up to a multiple of 4, count 32-bit integers, or
// count doubles.
//
// Contract chosen where callers were written apart: item_get_attribute takes
// its capacity in 4-byte words and copies nothing (result 0, count and kind
// set) when the values do not fit; texts are not cut.
#pragma once
#include "model/store/item_record.h"

extern "C" {
// Sets slot 1..15 of the item to count (1..255) values of the kind (1 text
// of count bytes, 2 integers, 3 reals), creating the area at the end of the
// block when the item has none and growing or shrinking the block through
// item_data_resize with in_model passed on. A count of 0 removes the slot
// (as item_remove_attribute). A null item means the item last built in the
// active workspace. Marks the active model modified. Bad
// arguments: message (16, 21) and 0; a failed resize: 0 with the item as it
// was. Returns 1 when done.
int item_set_attribute(ItemRecord *item, int slot, int kind, int count, const void *values, int in_model);
// Removes slot 1..15 of the item (null: the item last built); the area goes
// with its last slot. A slot
// outside 1..15 gives message (16, 20) and 0; an absent slot leaves the item
// as it is (result 1).
int item_remove_attribute(ItemRecord *item, int slot, int in_model);
// Reads slot 1..15: *count and *kind are set when the slot is present, and
// its values are copied into buffer when they fit into capacity 4-byte words.
// 1 when copied; 0 when the item has no area, the slot is absent or the
// values do not fit.
int item_get_attribute(const ItemRecord *item, int slot, int capacity, void *buffer, int *count, int *kind);
// The mask word of the item's area, 0 when it has none.
int item_attribute_mask(const ItemRecord *item);
// Bytes that count values of a kind take in the area (behind the tag word).
int attribute_value_bytes(int kind, int count);

// The k-th (0-based) named-index name behind the membership word: 16 bytes
// copied into name (blank-padded, not terminated). 0 when there is no such name.
int item_index_name_at(const ItemRecord *item, int k, char name[16]);
// Appends a named-index name (at most 16 characters, blank-padded) behind the
// existing names and counts it in the membership word. 0 when the block
// cannot grow.
int item_index_name_add(ItemRecord *item, const char *name, int length, int in_model);
// Removes the k-th (0-based) name; 0 when there is none or the block cannot
// shrink.
int item_index_name_remove(ItemRecord *item, int k, int in_model);
}
