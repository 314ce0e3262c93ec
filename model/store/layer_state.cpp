// The occurrence and layer state of the model database and its tests.
#include "model/store/layer_state.h"

#include <algorithm>
#include <cstring>

#include "kernel/containers/bits.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

// Stored layers that are shown whatever the layer mask says.
bool special_layer(int layer) { return layer == 995 || layer == 997 || layer == 998; }

// Entries of a 1-based list as stored layers (-999 kept).
void store_minus_one(const int list[kLayerTableSize], int table[kLayerTableSize]) {
    for (int k = 0; k < kLayerTableSize; ++k)
        table[k] = list[k] == kEmptyLayerEntry ? kEmptyLayerEntry : list[k] - 1;
}

bool table_holds(const int table[kLayerTableSize], int layer) {
    return std::find(table, table + kLayerTableSize, layer) != table + kLayerTableSize;
}

}  // namespace

LayerState::LayerState() {
    std::memset(layer_mask, 0xFF, sizeof layer_mask);
    for (int k = 0; k < kLayerTableSize; ++k) order[k] = k - 1;
    std::fill(excluded, excluded + kLayerTableSize, kEmptyLayerEntry);
    std::fill(pick_filter, pick_filter + kLayerTableSize, kEmptyLayerEntry);
}

LayerState &layer_state() {
    static LayerState state;
    return state;
}

extern "C" {

int item_in_occurrence(const ItemRecord *item, int occurrence) {
    if (!item || occurrence < 1 || occurrence > kOccurrenceCount) return 0;
    return (item->occurrence >> (occurrence - 1)) & 1;
}

void item_mark_occurrence(ItemRecord *item, int occurrence, int on) {
    if (!item || occurrence < 1 || occurrence > kOccurrenceCount) return;
    const int bit = 1 << (occurrence - 1);
    if (on) {
        item->occurrence |= bit;
        return;
    }
    const LayerState &s = layer_state();
    if (s.keep_occurrence[0] && s.keep_occurrence[1]) return;
    item->occurrence &= ~bit;
}

void chain_set_all_occurrences(void) {
    const int occurrence = layer_state().current_occurrence;
    for (ItemRecord *item = active_stack()->head; item; item = item->next) item_mark_occurrence(item, occurrence, 1);
}

void set_current_occurrence(int occurrence) {
    if (occurrence >= 1 && occurrence <= kOccurrenceCount) layer_state().current_occurrence = occurrence;
}

int get_current_occurrence(void) { return layer_state().current_occurrence; }

int layer_is_visible(int layer) {
    if (special_layer(layer)) return 1;
    if (layer < 0) return layer_state().negative_layers;
    if (layer > 255) return 0;
    return ibtest(layer_state().layer_mask, layer);
}

void set_layer_mask(const unsigned char mask[32]) { std::memcpy(layer_state().layer_mask, mask, 32); }

void get_layer_mask(unsigned char mask[32]) { std::memcpy(mask, layer_state().layer_mask, 32); }

void set_layer_shown(int layer, int on) {
    if (layer < 0 || layer > 255) return;
    if (on)
        mapset(layer_state().layer_mask, layer);
    else
        bitmap_clear(layer_state().layer_mask, layer);
}

void set_negative_layer_switch(int on) { layer_state().negative_layers = on ? 1 : 0; }
int get_negative_layer_switch(void) { return layer_state().negative_layers; }
int get_submodel_visibility_switch(void) { return layer_state().submodel_visibility; }

void set_layer_order(const int list[kLayerTableSize]) {
    int listed[kLayerTableSize];
    store_minus_one(list, listed);
    int *order = layer_state().order;
    int n = 0;
    // A layer named twice is drawn once, in its first place.
    for (int k = 0; k < kLayerTableSize; ++k)
        if (listed[k] != kEmptyLayerEntry && !std::count(order, order + n, listed[k])) order[n++] = listed[k];
    for (int layer = -1; layer <= 255 && n < kLayerTableSize; ++layer)
        if (!table_holds(listed, layer)) order[n++] = layer;
    while (n < kLayerTableSize) order[n++] = kEmptyLayerEntry;
}

const int *layer_order_table(void) { return layer_state().order; }
void set_memory_traversal(int flag) { layer_state().memory_traversal = flag ? 1 : 0; }
int get_memory_traversal(void) { return layer_state().memory_traversal; }

void set_excluded_layers(const int table[kLayerTableSize]) {
    std::copy(table, table + kLayerTableSize, layer_state().excluded);
}

int layer_is_excluded(int layer) {
    return layer != kEmptyLayerEntry && table_holds(layer_state().excluded, layer) ? 1 : 0;
}

void set_exclusion_switch(int on) { layer_state().exclusion = on ? 1 : 0; }
int get_exclusion_switch(void) { return layer_state().exclusion; }

void set_pick_filter(const int list[kLayerTableSize]) { store_minus_one(list, layer_state().pick_filter); }

void clear_pick_filter(void) {
    std::fill(layer_state().pick_filter, layer_state().pick_filter + kLayerTableSize, kEmptyLayerEntry);
}

int pick_filter_skips(int layer) {
    return layer != kEmptyLayerEntry && table_holds(layer_state().pick_filter, layer) ? 1 : 0;
}

}
