// The attribute criteria of the item filter (pens, dashes, thicknesses, fill
// colours, hatches, tiles, fonts, render values) turned into the criteria
// tables and words of the model's selection walk.
#pragma once

struct SelectionCriteria;

// Fills the selection walk's criteria tables from the item filter's
// attribute values; called once before a treatment walks the items.
void filter_attributes_prepare();
// The attribute criteria words that the last filter_attributes_prepare
// made, for the selection walk's request.
const SelectionCriteria &filter_criteria();
