// The attribute and text criteria of the item filter (pens, dashes,
// thicknesses, fill colours, hatches, tiles, fonts, render values; the l,
// class and attribute texts) tested through the model database's criteria
// tests of the selection walk.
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

// Whether the item meets the text criteria of the filter. An attribute text
// an= is compared with the item's attribute slot 5 + n; l= with a
// submodel's name text (slot 1, the first 16 characters of the criterion)
// and class= with the description of a submodel's model file (the first 8);
// other items have neither and do not match them. The comparison ignores
// case; "*", "?", "#" and "~" are wildcards unless the text was typed in
// single quotes.
bool filter_texts_match(const ItemRecord *item);

// Whether the model file a submodel refers to matches one of the patterns
// of i=$names: the whole file name or its last part, upper-cased, with the
// wildcards of file-name patterns.
bool filter_patterns_match(const ItemRecord *item);
