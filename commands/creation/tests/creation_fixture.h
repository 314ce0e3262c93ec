// Shared set-up of the creation family's tests: a clean interpreter with
// the family attached, a clean model and current attributes, and readers of
// the items the statements built.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/tests/grammar_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/point_buffer.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/build/pending_attrs.h"

// One item of the active chain as the tests read it.
struct BuiltItem {
    // The record's type without its sign, so a record stored as -3 reads as 3.
    int type = 0;
    // One more than the number in the record, so that it compares directly with the fragment a
    // test has set: a stored 6 reads as 7.
    int layer = 0;
    std::vector<std::vector<double>> points;  // the (first) vertex list
    std::vector<int> words;                   // its pen words
    // Points into the active chain and is no copy, so a test reads it before it resets the stacks.
    const ItemRecord *record = nullptr;
};

class CreationTest : public GrammarTest {
protected:
    // The base fixture goes first, since the rest works on the interpreter it prepares. Fragment 1
    // becomes current here, so an item built without a fragment of its own reads back as layer 1.
    void SetUp() override {
        GrammarTest::SetUp();
        MUSTK_resetStacks();
        pending_attrs_clear();
        current_attributes() = CurrentAttributes{};
        int fragment = 1;
        set_current_fragment(&fragment);
        buffer_release();
        creation_params() = ItemCreationParams{};
        creation_attach();
    }
    // Undoes the set-up in reverse: the family's buffer and the chain go before the arrays are
    // released, and the base fixture closes last.
    void TearDown() override {
        buffer_release();
        MUSTK_resetStacks();
        // The kernel keeps the buffers of freed arrays for reuse: release
        // them all.
        int all = -1;
        mafree(&all);
        current_attributes() = CurrentAttributes{};
        GrammarTest::TearDown();
    }

    // Copies the bytes out because a byte offset into the data need not be aligned for a double.
    static double real_at(const ItemRecord *r, size_t at) {
        double v;
        std::memcpy(&v, r->data + at, sizeof v);
        return v;
    }
    static int int_at(const ItemRecord *r, size_t at) {
        int32_t v;
        std::memcpy(&v, r->data + at, sizeof v);
        return v;
    }
    static std::vector<double> point_at(const ItemRecord *r, size_t at) {
        return {real_at(r, at), real_at(r, at + 8), real_at(r, at + 16)};
    }

    // The items of the active chain, oldest first.
    static std::vector<BuiltItem> items() {
        std::vector<BuiltItem> out;
        for (const ItemRecord *r = active_stack()->head; r; r = r->next) {
            BuiltItem b;
            b.type = r->type < 0 ? -r->type : r->type;
            b.layer = r->layer + 1;
            b.record = r;
            // Stays 0 for types without a branch below, such as the arcs of type 11: their points
            // and words are empty and a test reads them through the record.
            int count = 0;
            size_t points = 0, words = 0;
            if (b.type == 3) {
                // The count is the low 12 bits of the header word: 4099 gives 3.
                count = int_at(r, series_layout::header) & 4095;
                // The layout names where the offset is stored, so the list is reached in two
                // steps.
                points = size_t(int_at(r, series_layout::points));
                words = size_t(int_at(r, series_layout::words));
            } else if (b.type == 1) {
                count = int_at(r, surface_layout::count);
                points = size_t(int_at(r, surface_layout::points));
                words = size_t(int_at(r, surface_layout::words));
            } else if (b.type == 2) {
                count = int_at(r, solid_layout::count);
                points = size_t(int_at(r, solid_layout::points));
                words = size_t(int_at(r, solid_layout::words));
            } else if (b.type == 13) {
                count = int_at(r, irregular_layout::count);
                points = size_t(int_at(r, irregular_layout::points1));
                words = size_t(int_at(r, irregular_layout::words1));
            }
            for (int k = 0; k < count; ++k) {
                // A point takes 24 bytes (three doubles) and a pen word 4, and both lists share
                // the index k.
                b.points.push_back(point_at(r, points + 24 * size_t(k)));
                b.words.push_back(int_at(r, words + 4 * size_t(k)));
            }
            out.push_back(b);
        }
        return out;
    }

    static std::vector<double> cursor() {
        double c[3];
        smt_vec_get_cc(c);
        return {c[0], c[1], c[2]};
    }
};
