// Editing many items at once: the setters that change the items a
// selection mode chooses (model/index/traversal.h, selection_items), and the
// duplication of items.
//
// Selection: mode, n (a count, a slot, an id or the name's length) and the
// name of a named index. The layer, fill, hatch, pen and render setters also
// take mode 14 (one item by id, whatever its layer); the other setters
// choose nothing for a mode outside 1..10. Only items on layers shown in the
// layer mask change, except under mode 14 and for items_set_attribute.
//
// Every setter clears the model's changed flag first and sets it when it
// changed at least one item, so that callers know to redraw. An empty
// selection (an empty model, a missing index) is a success.
#pragma once

extern "C" {

// Layer := layer - 1 (layers 1..256, which the callers ensure).
void items_set_layer(int mode, int n, const char *name, int layer);
// edit_fill of each item with the pair of values; 0 at the first failure.
int items_set_fill(int mode, int n, const char *name, const int fill[2]);
// The hatch number of surfaces, solids, irregular solids, solid instances
// and shape-layer bodies, shells and surfaces: flag word := its low three
// bits + 8 * hatch. Other types stay.
void items_set_hatch(int mode, int n, const char *name, int hatch);
// The hatch pattern name (attribute slot 2) of the same types as
// items_set_hatch; an empty name removes it. 0 for a name over 255
// characters or at the first slot that cannot be written.
int items_set_hatch_pattern(int mode, int n, const char *name, const char *pattern);
// The series flag of vector series: first word := point count + 4096 * flag.
void items_set_series_flag(int mode, int n, const char *name, int flag);
// Sets (flag non-zero) or clears bit 1 of a submodel's second flag word.
void items_set_submodel_flag(int mode, int n, const char *name, int flag);
// item_set_pens of each item with the pen word reduced to the components
// that the mask selects (bit 0 pen, bit 1 dash, bit 2 thickness; the
// clearing flags go with their component); texts change as well.
void items_set_pens(int mode, int n, const char *name, int pen_word, int component_mask);
// edit_rend of each item; 0 at once while the material limit is 0, and at
// the first failure.
int items_set_render(int mode, int n, const char *name, int render);
// Submodels only, and only when the setting IncidenceNumber of section
// "dummy" is defined: a text length above 0 stores the text as attribute
// slot 1, 0 removes slot 1, a negative length leaves it; a number flag above
// 0 adds 1 to *number and stores it as the one integer of slot 2 (so that
// the submodels are numbered one after another), 0 removes slot 2, a
// negative flag leaves it. 0 at the first failing change.
int items_set_text(int mode, int n, const char *name, int text_length, const char *text, int number_flag,
                   int *number);
// item_set_attribute of every chosen item whatever its layer; 0 at the
// first failure.
int items_set_attribute(int mode, int n, const char *name, int slot, int kind, int count, const void *values);

// Duplicates the chosen items: each copy (the same block, with the same
// named-index names) is appended at the tail of the chain with a new id as
// a new item (PARTITION or FOREGROUND). *first_id and *last_id receive the
// ids of the first and the last copy (0 when nothing was copied). 0 when
// memory runs out (the copies made so far stay).
int item_duplic(int mode, int n, const char *name, int *first_id, int *last_id);
}
