// Occurrences and layers of the model database: the current occurrence and
// the occurrence masks of items, the layer mask that visibility and the
// selection walks test with its two switches, the layer order table of the
// layer-by-layer drawing, the excluded-layer table of the undo layer and the
// pick filter. All of it lives in one record, LayerState, shared by the 16
// workspaces; the display pipeline sets it through the functions below.
//
// Layers are given as stored in an item (the layer number minus 1, so
// 0..255; negative: no layer). Tables of 257 layer words hold -999 in empty
// entries.
#pragma once

struct ItemRecord;

const int kLayerTableSize = 257;
const int kEmptyLayerEntry = -999;
const int kOccurrenceCount = 10;

struct LayerState {
    int current_occurrence = 1;          // the occurrence (1..10) of the current view
    int keep_occurrence[2] = {0, 0};     // both on: occurrence bits are never cleared
    unsigned char layer_mask[32];        // bit n (BitArray order): stored layer n is shown
    int negative_layers = 1;             // items without a layer pass the layer test
    int submodel_visibility = 1;         // 0: submodels pass the visibility filter always
    int order[kLayerTableSize];          // drawing order of the layers (stored values)
    int memory_traversal = 0;            // draw layer by layer in that order
    int excluded[kLayerTableSize];       // layers the undo layer leaves alone
    int exclusion = 0;                   // on while the undo layer writes a bookmark
    int pick_filter[kLayerTableSize];    // layers whose items picking skips
    LayerState();
};

LayerState &layer_state();

extern "C" {
// 1 when bit occurrence - 1 of the item's OccurrenceMask is set; 0 for an
// occurrence outside 1..10.
int item_in_occurrence(const ItemRecord *item, int occurrence);
// Sets (on non-zero) or clears bit occurrence - 1 of the item's mask;
// clearing is skipped while both keep-occurrence switches are on. An
// occurrence outside 1..10 does nothing.
void item_mark_occurrence(ItemRecord *item, int occurrence, int on);
// Sets the bit of the current occurrence in every item of the active chain.
void chain_set_all_occurrences(void);
// The occurrence of the current view (1..10; other values are ignored).
void set_current_occurrence(int occurrence);
int get_current_occurrence(void);

// 1 when items of the (stored) layer are shown: always for the special
// layers 995, 997 and 998; the negative-layer switch for a negative layer;
// otherwise the layer's bit of the layer mask (0 for layers above 255).
int layer_is_visible(int layer);
// The layer mask: 256 bits, bit n for stored layer n, most significant bit
// of each byte first.
void set_layer_mask(const unsigned char mask[32]);
void get_layer_mask(unsigned char mask[32]);
// Shows (on non-zero) or hides one stored layer 0..255 in the layer mask.
void set_layer_shown(int layer, int on);
void set_negative_layer_switch(int on);
int get_negative_layer_switch(void);
int get_submodel_visibility_switch(void);

// Takes 257 layer numbers (1-based, -999 empty): the layers listed come
// first, each stored as its number minus 1 (a layer named twice keeps its
// first place), then every layer from -1 to 255 that the list does not name,
// in ascending order; positions left over hold -999.
void set_layer_order(const int list[kLayerTableSize]);
// The 257 entries of the layer order table.
const int *layer_order_table(void);
void set_memory_traversal(int flag);
int get_memory_traversal(void);

// The excluded-layer table: 257 stored layer values, -999 in empty entries.
void set_excluded_layers(const int table[kLayerTableSize]);
// 1 when the stored layer is in the excluded-layer table.
int layer_is_excluded(int layer);
void set_exclusion_switch(int on);
int get_exclusion_switch(void);

// Takes 257 layer numbers (1-based, -999 empty) and keeps each as its
// number minus 1; picking skips items whose layer is among them.
void set_pick_filter(const int list[kLayerTableSize]);
void clear_pick_filter(void);
// 1 when picking skips items of the (stored) layer.
int pick_filter_skips(int layer);
}
