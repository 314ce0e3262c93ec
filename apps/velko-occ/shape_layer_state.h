// The shape layer's loading state, private to shape_layer.cpp; the test
// probes of apps/testing/ read it too.
#pragma once

#include <string>
#include <vector>

#include "apps/velko-occ/shape_layer.h"

namespace shape_layer_internal {

using Entry = void (*)();

enum State { kNotLoaded, kLoaded, kFailed };

struct LayerState {
    State state = kNotLoaded;
    std::string failure;
    // The entries the slots hold until the layer is loaded.
    std::vector<Entry> loading_entries;
    DeferredCalls deferred;
};

LayerState &layer();

}  // namespace shape_layer_internal
