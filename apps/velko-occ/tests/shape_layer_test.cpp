// The shape layer's slots hold loading entries until the layer loads, and
// the layer fills every one of them with its own entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/testing/hook_slots.h"
#include "apps/velko-occ/program_startup.h"
#include "apps/testing/startup_probes.h"
#include "apps/velko-occ/shape_layer.h"

namespace {

const void *slot_address(const HookSlot &s) { return static_cast<const char *>(s.instance()) + s.offset; }

TEST(ShapeLayer, LoadingFillsEverySlotThatHeldALoadingEntryWithTheLayersOwn) {
    program_attach_services();
    std::vector<const HookSlot *> loading;
    for (const HookSlot &s : hook_slots())
        if (s.size == sizeof(void (*)()) && shape_layer_loading_entry(slot_address(s))) loading.push_back(&s);
    // An earlier test of this process may have loaded the layer already.
    if (!shape_layer_loaded()) {
        EXPECT_GT(loading.size(), 50u);
    }
    ASSERT_EQ(shape_layer_load(), 1);
    EXPECT_EQ(shape_layer_loaded(), 1);
    for (const HookSlot &s : hook_slots()) {
        if (s.size != sizeof(void (*)())) continue;
        EXPECT_FALSE(shape_layer_loading_entry(slot_address(s)))
            << s.table << "." << s.slot << " still holds its loading entry";
    }
    for (const HookSlot *s : loading) EXPECT_TRUE(hook_slot_filled(*s)) << s->table << "." << s->slot;
}

TEST(ShapeLayer, CallsKeptForTheLayerAreMadeOnceEachInTheOrderOfTheirLastCall) {
    DeferredCalls kept;
    std::string made;
    const int workspace = 0, settings = 0;
    kept.keep(&workspace, [&] { made += "w1 "; });
    kept.keep(&settings, [&] { made += "s "; });
    kept.keep(&workspace, [&] { made += "w2 "; });
    EXPECT_EQ(kept.size(), 2u);
    kept.replay();
    EXPECT_EQ(made, "s w2 ");
    EXPECT_EQ(kept.size(), 0u);
    kept.replay();
    EXPECT_EQ(made, "s w2 ");
}

}  // namespace
