// The item filter's setters (range rules and messages per value kind) and
// the partition statements run through the grammar on a small model.
#include <string>

#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

// Tests the item filter from two sides: three tests call its setters and read the result through
// item_filter(), and the last types whole statements and checks printed counts and the item chain.
// The setters take no filter argument, so one call continues from what the call before stored. The
// clean in SetUp, repeated inside tests, stops a step from inheriting earlier values or kinds.
class ItemFilterTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        smt_sel_partition_clean();
    }
    // Counts groups, not records: a record joined to the one before it carries a negative type, so
    // only the leading record passes type > 0.
    static int chain_groups() {
        std::vector<ItemRecord *> items;
        traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
        int n = 0;
        for (const ItemRecord *item : items) n += item->type > 0;
        return n;
    }
};

TEST_F(ItemFilterTest, SettersKeepTheRangeRulesOfEachKind) {
    struct Case {
        int kind, first, last;
        bool stored;
        const char *message;  // the beginning of the line printed
        int error;
    };
    // Refusals differ by kind. A reversed range is dropped silently for fragments and hatches but
    // is an error for pens. Fragment 300 prints its message and leaves error at 0, while hatch 256
    // prints and sets it to 1.
    const Case cases[] = {
        {kFilterFragment, 0, 256, true, "", 0},
        {kFilterFragment, 300, 300, false, "(E) value out of range allowed range: 0 256", 0},
        {kFilterFragment, 5, 3, false, "", 0},
        {kFilterPen, 5, 3, false, "(E) parameter out of range", 1},
        {kFilterPen, 0, 255, true, "", 0},
        {kFilterThickness, 0, 0, false, "(E) parameter out of range", 1},
        {kFilterColour, 300, 300, false, "(E) parameter out of range", 1},
        {kFilterHatch, 256, 256, false, "(E) value out of range allowed range: 0 255", 1},
        {kFilterHatch, 9, 2, false, "", 0},
        {kFilterTile, 17, 17, false, "(E) value out of range allowed range: 0 16", 1},
        {kFilterRender, 65535, 65535, true, "", 0},
        {kFilterRender, 65536, 65536, false, "(E) parameter out of range", 1},
        {kFilterFont, 0, 0, false, "(E) parameter out of range", 1},
        {kFilterTypes, 27, 27, true, "", 0},
        {kFilterTypes, 99, 99, false, "(E) bad item number", 1},
    };
    for (const Case &c : cases) {
        smt_sel_partition_clean();
        OutputCapture out;
        filter_set_values(c.kind, c.first, c.last);
        const std::string text = out.text();
        // Searching at position 0 tests for a prefix. An empty message is a prefix of any text, so
        // silent rows need the extra comparison below.
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << c.kind << " " << c.first << ": " << text;
        if (!*c.message) {
            EXPECT_EQ(text, "") << c.kind << " " << c.first;
        }
        const ItemFilter &f = item_filter();
        EXPECT_EQ(f.error, c.error) << c.kind << " " << c.first;
        // The kind is recorded even when its values are refused.
        EXPECT_EQ(f.current_kind, c.kind);
        const bool stored = c.kind == kFilterFragment ? f.fragments_given == 1
                            : c.kind == kFilterTypes  ? f.types_given == 1
                                                      : f.attributes_given == 1;
        EXPECT_EQ(stored, c.stored) << c.kind << " " << c.first;
    }
}

TEST_F(ItemFilterTest, BareValuesContinueTheLastKindAndLettersSelectTypeGroups) {
    filter_set_values(kFilterFragment, 3, 3);
    // With no kind named, 5 to 6 joins fragment 3 under the kind set last. Fragment 4 stays clear
    // because these are two separate ranges.
    filter_bare_values(5, 6);
    const ItemFilter &f = item_filter();
    EXPECT_TRUE(f.fragments[3] && f.fragments[5] && f.fragments[6]);
    EXPECT_FALSE(f.fragments[4]);

    filter_type_letter("p");
    for (int t = 1; t <= 27; ++t) EXPECT_EQ(f.types[t] != 0, t >= 4 && t <= 9) << t;
    filter_type_letter("d");
    EXPECT_TRUE(f.types[16] && f.types[19]);
    filter_bare_values(1, 1);  // continues the type numbers
    EXPECT_TRUE(f.types[1]);

    smt_sel_partition_clean();
    OutputCapture out;
    // The clean also forgot the kind, so a bare value has nothing to continue and is refused.
    filter_bare_values(2, 2);
    EXPECT_EQ(out.text().rfind("(E) Syntax error", 0), 0u) << out.text();
    EXPECT_EQ(item_filter().filter_given, 0);
}

TEST_F(ItemFilterTest, NamesAndTextsAreStoredAsTheFilterComparesThem) {
    filter_set_index_name("pipes_of_level_one");  // 18 characters
    EXPECT_EQ(item_filter().error, 1);
    EXPECT_EQ(item_filter().index_name, "");
    filter_set_index_name("Walls");
    EXPECT_EQ(item_filter().index_name, "WALLS");
    // Text number 13 is kept at index 3. The outer quotes go and the inner double quote becomes a
    // single one; quoted ends as 0 here but as 1 for the bare word below.
    filter_set_text(13, "'it\"s'");
    EXPECT_EQ(item_filter().attribute_texts[3].text, "it's");
    EXPECT_EQ(item_filter().attribute_texts[3].quoted, 0);
    filter_set_text(2, "pump");
    EXPECT_EQ(item_filter().class_text.quoted, 1);
}

TEST_F(ItemFilterTest, StatementsCountErasePartitionAndIndexItems) {
    // Two lines in fragment 1, a surface in fragment 2, a line in fragment 3.
    type({"LINES 1;(0,0,0),(1,0,0);;", "LINES 1;(0,1,0),(1,1,0);;", "MOVE (0,0,0)",
          "FACES 2;(10,0,0),(10,10,0),(0,0,0),no;", "LINES 3;(5,5,5),(6,6,6);;"});
    ASSERT_EQ(chain_groups(), 4);
    type({"NUMERICS V1, V2, V3, V4"});
    // i=3 matches the three lines, fragments 1 to 2 hold two lines and the surface, and i=f
    // matches the surface alone: 3 3 1. COUNT prints lines of its own, so the numbers are searched
    // for within the output.
    const std::string counted = type({"COUNT i=3, V1", "COUNT f=1\\2, V2", "COUNT i=f, V3", "TELL V1, V2, V3"});
    EXPECT_NE(counted.find("3 3 1"), std::string::npos) << counted;

    // Fragment 3 holds one line, so V4 becomes 1; f=V4 below then means fragment 1, whose two
    // lines give 2.
    type({"PARTITION f=3", "COUNT partition, V4", "INDEX ones, f=1"});
    EXPECT_EQ(type({"TELL V4"}), "1\n");
    // A number variable after "=" is a value (fragment 1), after a comma
    // the target.
    EXPECT_EQ(type({"COUNT f=V4, V2", "TELL V2"}), " 2 items found\n2\n");

    type({"ERASE 1"});
    EXPECT_EQ(chain_groups(), 2);
    set_iferr(0);
    const std::string refused = type({"ERASE col=300"});
    EXPECT_EQ(refused.rfind("(E) parameter out of range", 0), 0u) << refused;
    EXPECT_EQ(chain_groups(), 2);
    // A refused fragment leaves the filter choosing nothing, not everything.
    type({"ERASE f=300"});
    EXPECT_EQ(chain_groups(), 2);
}
