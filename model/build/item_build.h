// The steps shared by every item builder: a new record with its block laid
// out, the commit at the tail of the active workspace, and reading the
// vertex arrays that builders are given as kernel arrays.
#pragma once
#include <cstddef>
#include <vector>

#include "model/store/item_record.h"

// A model record of the given type and layer (1-based, stored minus 1) with a
// zeroed block of body_bytes (the fixed part and the arrays) followed by the
// membership word. Null when memory runs out.
ItemRecord *item_start(int type, int layer, size_t body_bytes);

// Frees an item that was started but not committed.
void item_discard(ItemRecord *item);

// Completes a started item: the membership word (PARTITION when partitions
// are on, otherwise FOREGROUND), the pending attributes, the display values
// in slot 3 when display is given and either value is non-zero; links the
// item at the tail of the active workspace, gives it the next id (written to
// *id_out when given) and records it as the item last built. Returns 1; on
// failure the item is unlinked and freed, the id is not used and 0 returned.
int item_commit(ItemRecord *item, const int *display, int *id_out);

// The membership word a new item of the active workspace gets.
int new_item_membership();

// Links a complete model record (its names and attributes its own, made by
// a copy or a read) at the tail of the active workspace as a new item: the
// reserved-index bits of its membership word become those of a new item,
// the index layer enters it (and its named indexes), it gets the next id and
// the model is marked modified. 0 when the index layer refuses it: the item
// is unlinked again, not freed, and the id not used.
int item_enter_new(ItemRecord *item);
// The same into the workspace given (a caller entering many items looks it
// up once).
struct ModelStack;
int item_enter_new_in(ModelStack *stack, ItemRecord *item);
// Enters the detached chain that begins at first (next links), item by item
// as item_enter_new_in would, into the workspace given: ids in chain order.
// Null when every item went in; otherwise the item the index layer refused,
// unlinked again with its next link kept to the rest of the chain, none of
// which was entered.
ItemRecord *items_enter_new_in(ModelStack *stack, ItemRecord *first);

// Reads count elements of element_bytes each from element 1 of a kernel
// array into bytes. False (nothing read) when the array does not hold them
// or its elements have another size.
bool read_kernel_array(int handle, int element_bytes, int count, std::vector<unsigned char> *bytes);

// 4 * ceil(n / 4): the bytes a text of n characters takes in a block.
inline size_t text_space(size_t n) { return (n + 3) / 4 * 4; }

// The largest block the builders lay out (the model's counters stop below
// 2 GB anyway); larger requests are invalid values.
const size_t kMaxBlockBytes = size_t(1) << 30;
