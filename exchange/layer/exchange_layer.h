// The exchange layer's one entry: Open CASCADE's shape layer and the DWG/DXF
// files on it. The program loads the layer when it first needs it (see
// apps/velko-occ/shape_layer.h) and calls this entry, which fills every
// hook the layer serves.
#pragma once

// The entry's name as the program looks it up in the layer's shared object.
constexpr const char *kExchangeLayerEntry = "velko_exchange_layer_attach";

extern "C" void velko_exchange_layer_attach(void);
