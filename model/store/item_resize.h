// Growing and shrinking an item's data block in place: the one routine
// through which blocks change size (attribute slots, named-index names,
// texts and points of existing items, readers of older file layouts).
#pragma once
#include "model/store/item_record.h"

extern "C" {
// Inserts (delta > 0) or removes (delta < 0) |delta| bytes at position, an
// address inside item's block or its end, at or behind the type's fixed part.
// Every offset that the item keeps into its block (the record's membership
// and attribute offsets and the type's offset words) is adjusted: on an
// insertion an offset at or behind the position moves behind the new bytes;
// on a removal an offset behind the position moves down, one exactly at the
// position stays. Inserted bytes are zero. The size change is booked on the
// model counter (in_model non-zero) or on the detached-item counter.
//
// Returns the address of position in the new block. Null when nothing was
// done: delta 0, a type without a data block (12, 21, 22, outside 1..27), a
// position or removal outside the block, or a failed allocation; the item is
// then unchanged. After a successful call every address into the old block
// is invalid.
unsigned char *item_data_resize(ItemRecord *item, unsigned char *position, int delta, int in_model);
}
