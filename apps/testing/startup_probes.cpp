// Probes of the program's start: the off-screen window's size and the
// shape layer's loading state, which the program itself never reports.
#include "apps/testing/startup_probes.h"

#include <algorithm>
#include <cstring>

#include "apps/velko-occ/offscreen_size.h"
#include "apps/velko-occ/shape_layer_state.h"

void program_set_offscreen_size(int width, int height) {
    if (width > 0 && height > 0) {
        program_offscreen_size().width = width;
        program_offscreen_size().height = height;
    }
}

int shape_layer_loaded() { return shape_layer_internal::layer().state == shape_layer_internal::kLoaded ? 1 : 0; }

int shape_layer_loading_entry(const void *slot_address) {
    shape_layer_internal::Entry held = nullptr;
    std::memcpy(&held, slot_address, sizeof held);
    const std::vector<shape_layer_internal::Entry> &entries = shape_layer_internal::layer().loading_entries;
    return held && std::find(entries.begin(), entries.end(), held) != entries.end() ? 1 : 0;
}
