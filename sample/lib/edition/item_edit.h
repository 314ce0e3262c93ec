// The library's rules for changing items: which types take a data-block
// resize, the fill and render values and the pen edits, with the library's
// fixed limits (render numbers up to 65535, dashes up to 15).
#pragma once

struct ItemRecord;

namespace samplelib::edition {

constexpr int kRenderLimit = 65535;
constexpr int kHighestDash = 15;

// True for the types whose data block the library resizes (1-11, 13-18):
// attribute writes that change the block's size are refused for the rest.
bool resizable_type(int type);
// The model's resize for those types; null for the others.
unsigned char *item_data_resize(ItemRecord *item, unsigned char *position, int delta, int in_model);
// Attribute slot write through the library's resize rule: 0 for a type it
// does not resize.
int item_set_attribute(ItemRecord *item, int slot, int kind, int count, const void *values, int in_model);
// Fill number and second value (types 1, 2, 4-9, 13, 14 in attribute slot
// 3; 10 in its data word 42); other types are left as they are (1).
int edit_fill(ItemRecord *item, const int fill[2], int in_model);
// Render number: 9999 or below 0 keeps the stored one, 1 stays 1, others
// are reduced modulo 65536; stored where edit_fill stores the fill.
int edit_rend(ItemRecord *item, int render, int in_model);
// A pen edit (types 1-11, 13-19): a dash above 15 makes every dash 0.
int item_set_pens(ItemRecord *item, int edit_word, int texts);

}  // namespace samplelib::edition
