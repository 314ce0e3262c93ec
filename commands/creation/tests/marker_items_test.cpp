// Node points and guide lines built from the operand slots, the cursor put
// back after them, the last-item handle, and the naming, sequence and
// attribute-text words that record_last_item_info hands to the next item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/marker_items.h"
#include "commands/creation/tests/creation_fixture.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"

namespace {

// Text slot of an item's attribute area, "<absent>" when not there.
std::string attribute_text(const ItemRecord *r, int slot) {
    char buffer[260] = "";
    int count = 0, kind = 0;
    if (!item_get_attribute(r, slot, 64, buffer, &count, &kind) || kind != 1) return "<absent>";
    return std::string(buffer, size_t(count));
}

class MarkerItemsTest : public CreationTest {
protected:
    void SetUp() override {
        CreationTest::SetUp();
        const double start[3] = {1, 2, 3};
        smt_vec_set_cc(start);
    }
    void TearDown() override {
        item_naming_state() = ItemNamingState{};
        pending_attrs_clear();
        CreationTest::TearDown();
    }
};

TEST_F(MarkerItemsTest, NodePointAtTheCursorOrTheGivenPointWithItsMarker) {
    struct Case {
        const double *given;  // point slot 0, or the cursor
        const char *text;     // first text line
        int marker;
        std::vector<double> at;
    };
    const double p[3] = {5, 6, 7};
    const Case cases[] = {
        {nullptr, "", '*', {1, 2, 3}},
        {p, "x", 'x', {5, 6, 7}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        smt_ite_init(kKindNode);
        set_creation_pen(9, 0);
        if (c.given) smt_ite_set_point(c.given, 0, 1);
        if (*c.text) smt_ite_add_text(c.text);
        smt_ite_execute();
        const auto built = items();
        ASSERT_EQ(built.size(), 1u) << c.text;
        const ItemRecord *r = built[0].record;
        EXPECT_EQ(built[0].type, kPoint);
        EXPECT_EQ(point_at(r, point_layout::position), c.at);
        EXPECT_EQ(int_at(r, point_layout::pen), 9);
        EXPECT_EQ(int_at(r, point_layout::marker), c.marker);
        // The cursor is where it was before the definition.
        EXPECT_EQ(cursor(), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(last_item_handle(), int(r->handle));
    }
}

TEST_F(MarkerItemsTest, GuideLineDirectionAndPenWord) {
    struct Case {
        bool second;
        double end[3];
        std::vector<double> direction;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {1, 0, 0}},   // no second point: along x
        {true, {4, 6, 3}, {0.6, 0.8, 0}},
        {true, {1, 2, 3}, {1, 0, 0}},    // coincident points: along x
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        smt_ite_init(kKindGuide);
        set_creation_pen(5, 0);
        if (c.second) smt_ite_set_point(c.end, 1, 1);
        smt_ite_execute();
        const auto built = items();
        ASSERT_EQ(built.size(), 1u);
        const ItemRecord *r = built[0].record;
        EXPECT_EQ(built[0].type, kLine);
        EXPECT_EQ(point_at(r, line_layout::point), (std::vector<double>{1, 2, 3}));
        const auto d = point_at(r, line_layout::direction);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(d[size_t(k)], c.direction[size_t(k)], 1e-12);
        int word = 0;
        const int pen = 5, dash = 0, thickness = creation_params().thickness - 1;
        forpen(&word, &pen, &dash, &thickness);
        EXPECT_EQ(int_at(r, line_layout::pen), word);
        EXPECT_EQ(cursor(), (std::vector<double>{1, 2, 3}));
    }
}

TEST_F(MarkerItemsTest, GuideInitClearsTheDashAndPointsFollowTheCursor) {
    int dash = 6;
    set_current_dash(&dash);
    smt_ite_init(kKindGuide);
    EXPECT_EQ(creation_params().dash, 0);
    const double q[3] = {9, 9, 9};
    smt_ite_set_point(q, 1, 1);
    EXPECT_EQ(cursor(), (std::vector<double>{9, 9, 9}));
    smt_ite_cancel();
    EXPECT_TRUE(items().empty());
}

TEST_F(MarkerItemsTest, NothingWithoutPointSlotZeroAndNoLastItem) {
    EXPECT_EQ(last_item_handle(), 0);
    for (int kind : {int(kKindNode), int(kKindGuide)}) {
        smt_ite_init(kind);
        creation_params().point_given[0] = 0;
        smt_ite_execute();
    }
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(last_item_handle(), 0);
}

TEST_F(MarkerItemsTest, NamingSequenceAndTextsReachTheNextItems) {
    ItemNamingState &s = item_naming_state();
    s.naming = s.naming_enabled = s.auto_numbering = 1;
    std::strcpy(s.name, "PEG");
    s.sequencing = 1;
    s.sequence_number = 10;
    s.attribute_texts = 1;
    std::strcpy(s.texts[2], "third");
    for (int k = 0; k < 2; ++k) {
        smt_ite_init(kKindNode);
        smt_ite_execute();
    }
    const auto built = items();
    ASSERT_EQ(built.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const ItemRecord *r = built[k].record;
        EXPECT_EQ(attribute_text(r, 1), "PEG");
        int numbers[2] = {}, count = 0, kind = 0;
        ASSERT_TRUE(item_get_attribute(r, 2, 2, numbers, &count, &kind));
        ASSERT_EQ(count, 2);
        EXPECT_EQ(numbers[0], int(k) + 1);   // the name number counts up from 1
        EXPECT_EQ(numbers[1], int(k) + 11);  // the sequence goes on from 10
        EXPECT_EQ(attribute_text(r, 8), "third");
        EXPECT_EQ(attribute_text(r, 6), "<absent>");  // an empty text is not set
    }
    // One naming switch off: no name, and the name number does not move.
    s.naming_enabled = 0;
    smt_ite_init(kKindNode);
    smt_ite_execute();
    EXPECT_EQ(attribute_text(items().back().record, 1), "<absent>");
    EXPECT_EQ(s.name_number, 2);
}

}  // namespace
