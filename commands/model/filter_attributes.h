// The attribute criteria of the item filter (pens, dashes, thicknesses,
// fill colours, hatches, tiles, fonts, render values) tested through the
// model database's criteria tests of the selection walk.
#pragma once

struct ItemRecord;

// Fills the selection walk's criteria tables from the item filter's
// attribute values; called once before a treatment walks the items.
void filter_attributes_prepare();
// Whether the item meets the attribute criteria prepared last: a pen
// criterion any of its pens meets, the fill, font and render values of
// the items that have them. Items without the attribute asked for do not
// match.
bool filter_attributes_match(const ItemRecord *item);
