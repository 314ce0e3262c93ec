// Deep copy of one item: a new data block laid out afresh in the standard
// order (the fixed part, the arrays in the order of their offset words, the
// membership word with its names, the attribute area), its offset words set
// for the new block, optionally with the layer, memberships and names of a
// template item, and with fill, render and pen overrides applied.
#pragma once

struct ItemRecord;

extern "C" {
// Copies source into the node dest (made by the caller with
// item_record_new; its type, layer, size, offsets and block are set here).
// templ (may be null) gives the layer and, with names_flag, the membership
// word and named-index names. allocator non-zero: the block comes from
// model_malloc, else from model_malloc_item. override_word: its remainder
// modulo 256 is a fill and its quotient by 256 a render value to apply
// (0: none; the render is left alone while the renderer has no materials).
// pen_override: a pen-edit word applied to the copy's pens (0: none).
// *out_block gets the copy's block. The user words of a custom item and the
// texts, names and arrays of every type are copied whole, wherever the
// source keeps them. Returns 1; 0 for a type code 12, 21, 22 or outside
// 1..27 (message (16, 8), nothing allocated), when the block cannot be
// allocated or an override cannot be applied (the new block then stays
// with dest for the caller to free).
int item_copy(const ItemRecord *templ, const ItemRecord *source, ItemRecord *dest, int names_flag, int allocator,
              int override_word, int pen_override, unsigned char **out_block);
}
