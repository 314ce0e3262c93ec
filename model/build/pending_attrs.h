// The attributes that the next items built carry: a name, numbers and up to
// ten texts, set by the creation commands before they build items and kept
// until set again.
//
// Where they go in the AttributeArea (the slot layout of the item store):
// the name text in slot 1, the numbers that are switched on in slot 2 as
// integers (the name number first, then the creation sequence number), text
// k (1..10) in slot 5 + k.
#pragma once

struct ItemRecord;

const int kPendingTextCount = 10;
const int kPendingTextBytes = 64;

extern "C" {
// Sets the pending attributes. name_switch: the name (name_length bytes, at
// most 255) is given; numbering_switch and number: the name number;
// sequence_switch and sequence: the creation sequence number (numbers may
// come negated; their absolute value is kept); text_switch: the ten texts,
// each of text_lengths[k] bytes (at most 64; -1 or 0: not set). Null arrays
// with their switch off are allowed. All switches 0 clears them.
void pending_attrs_set(int name_switch, int name_length, const char *name, int numbering_switch, int number,
                       int sequence_switch, int sequence, int text_switch, const int *text_lengths,
                       const char (*texts)[kPendingTextBytes]);
// Clears the pending attributes.
void pending_attrs_clear(void);
// Writes the pending attributes into the item's AttributeArea (model
// memory); 0 when the block cannot grow.
int pending_attrs_apply(ItemRecord *item);
}
