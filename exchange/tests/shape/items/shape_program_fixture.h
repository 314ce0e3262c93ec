// The shape layer's tests that make model items: the program started, the
// model stacks empty around each test, and the active model's items.
#pragma once

#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

class ShapeProgramTest : public ShapeLayerTest {
protected:
    void SetUp() override {
        ShapeLayerTest::SetUp();
        start_program_in_test();
        MUSTK_resetStacks();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        ShapeLayerTest::TearDown();
    }
    // The items of the active model, in chain order.
    static std::vector<ItemRecord *> items() {
        std::vector<ItemRecord *> all;
        for (ItemRecord *r = active_stack()->head; r; r = r->next) all.push_back(r);
        return all;
    }
};
