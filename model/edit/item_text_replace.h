// Rewriting the text of an existing annotation or dimension: the lines and
// their lengths live in the variable-length tail behind the type's fixed
// part, so a new text of another length grows or shrinks the block in place.
#pragma once

struct ItemRecord;

extern "C" {
// Gives an annotation (type 15) or a dimension (type 16) the text of lines
// lines: lengths[k] is the stored length of line k (a negative length
// counts by its absolute value: a dimension line holding the value
// character) and text holds all lines one after the other. The item keeps
// its handle, id, place in the chain, its indexes, named-index names and
// attributes; only the line count, the two offsets and the tail change. A
// dimension gets its text flag (bit 0) set when lines > 0 and cleared with
// no lines. Marks the model modified for an item of the model (in_model
// non-zero; else the block is booked as a detached item's).
//
// Returns 1 when done; 0 for another type, a null item, lines < 0, a null
// lengths or text where characters are needed, or a failed allocation:
// the item is then unchanged.
int item_replace_text(ItemRecord *item, int lines, const int *lengths, const char *text, int in_model);
}
