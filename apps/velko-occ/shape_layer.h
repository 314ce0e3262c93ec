// The shape layer (Open CASCADE's toolkits, the exchange files on them and
// the DWG/DXF files) is a shared object of its own, libvelko_exchange.so,
// beside the program: loading Open CASCADE costs most of a start, and a
// session that draws lines, reads and writes model files or runs macros
// never needs it. The start-up fills every slot the layer serves with an
// entry that loads the layer when first called, lets the layer fill the
// slots with its own entries and then calls on; a program linked with the
// layer (the tests) attaches it directly instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

constexpr const char *kExchangeLayerFile = "libvelko_exchange.so";

// Fills the layer's slots with their loading entries (once).
void shape_layer_install();
// Loads the layer if it is not loaded yet; 1 when it is loaded. A layer
// that cannot be loaded is reported ("(E) ...") at every call that needs it.
int shape_layer_load();

// The calls to slots that only carry a state into the layer (a workspace
// chosen, the NURBS settings read, the settings reset), made while the
// layer is not loaded: kept, the last of each slot only, and made again in
// the order they were last made once the layer is there.
class DeferredCalls {
public:
    void keep(const void *slot, std::function<void()> call);
    // Makes the calls kept and forgets them.
    void replay();
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        const void *slot;
        std::function<void()> call;
    };
    std::vector<Call> calls_;
};
