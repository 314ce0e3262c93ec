// The clean model of ModelTest plus the state of the indexes, layers, edits
// and undo, and small helpers that build items and read walks back as ids.
#pragma once
#include <cstring>
#include <vector>

#include "kernel/state/flags.h"
#include "model/store/item_chain.h"
#include "model/edit/item_edit.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/index/traversal.h"
#include "model/index/undo.h"
#include "model/testing/model_testing.h"
#include "model/tests/model_fixture.h"

class Model2Test : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        layer_state_reset();
        undo_reset_all();
        set_model_error_code(0);
        set_render_material_limit(0);
        set_iferr(0);
        set_ifyes(1);
    }
    void TearDown() override {
        undo_reset_all();
        layer_state_reset();
        ModelTest::TearDown();
    }

    // A line item on the layer (1-based); its id.
    static int line(int layer = 1, double x = 0.0) {
        const double p[3] = {x, 0.0, 0.0}, d[3] = {1.0, 0.0, 0.0};
        int id = 0;
        EXPECT_EQ(build_line_item(layer, 32769, 0, p, d, &id), 1);
        return id;
    }
    // n lines; their ids.
    static std::vector<int> lines(int n) {
        std::vector<int> ids;
        for (int k = 0; k < n; ++k) ids.push_back(line(1, k));
        return ids;
    }
    // A kind-7 pipe, joined to the pipe before it when continuing is set.
    static int pipe7(double x, int continuing) {
        const double start[3] = {0.0, 0.0, 0.0}, end[3] = {x, 0.0, 0.0}, v[3] = {0.0, 0.0, 1.0};
        int id = 0;
        EXPECT_EQ(build_pipe_item(7, 1, start, end, v, 1.0, 1.0, 0, 0, 32769, nullptr, continuing, &id), 1);
        return id;
    }

    // The ids that a traversal of slot 1 visits.
    static std::vector<int> walk(int kind, int last_n = 0, int count = 0, const char *name = nullptr, int filter = 0) {
        int slot = 1, more = 0, error = 0;
        std::vector<int> ids;
        if (!travin(&slot, &kind, &last_n, &count, name, &filter, &more, &error)) return {-1};
        while (more) {
            int id, type, layer, joined, continues, named, err;
            ItemRecord *item;
            if (!travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &err)) break;
            ids.push_back(id);
        }
        return ids;
    }

    // The ids of the members of an index, in order.
    static std::vector<int> members(const IndexHeader *index) {
        std::vector<int> ids;
        for (int k = 0; index && k < index->count; ++k) {
            const ItemRecord *item = index_member_at(index, k);
            ids.push_back(item ? item->id : 0);
        }
        return ids;
    }
    static std::vector<int> members(int reserved) { return members(reserved_index(active_stack(), reserved, false)); }

    static std::vector<int> ids(const std::vector<ItemRecord *> &items) {
        std::vector<int> out;
        for (const ItemRecord *item : items) out.push_back(item->id);
        return out;
    }
    static std::vector<int> chain_ids() {
        std::vector<int> out;
        for (const ItemRecord *item = active_stack()->head; item; item = item->next) out.push_back(item->id);
        return out;
    }
};
