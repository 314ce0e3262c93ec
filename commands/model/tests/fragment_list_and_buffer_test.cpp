// The list of fragments in use split into texts, and BUFFER's erase flag,
// which erases the parked items from the screen (drawn in highlight mode)
// through a stand-in of the item drawing.
#include <string>
#include <vector>

#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/selection/fragment_list.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "model/api/api_hooks.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

bool highlight = false;
std::vector<int> erased;

}  // namespace

class FragmentListAndBufferTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        saved_ = api_display_hooks();
        highlight = false;
        erased.clear();
    }
    void TearDown() override {
        api_display_hooks() = saved_;
        ModelCommandsTest::TearDown();
    }
    ApiDisplayHooks saved_;
};

TEST_F(FragmentListAndBufferTest, TheListBreaksBetweenEntriesIntoThreeTextsAtMost) {
    // Every other fragment: no ranges, and more entries than three texts hold.
    std::string full;
    for (int f = 0; f <= 256; f += 2) {
        type({"FRAGMENT " + std::to_string(f), "LINES;(0,0,0),(1,0,0);;"});
        full += (full.empty() ? "" : ",") + std::to_string(f);
    }
    type({"FRAGMENT 1", "LINES;(0,0,0),(1,0,0);;"});  // joins 0 and 2 into the range 0\2
    full.replace(0, 1, "0\\2");
    full.erase(full.find(",2,"), 2);
    char texts[3][133];
    int lengths[3];
    const int quiet = 0;
    ASSERT_EQ(fragment_inquiry(&quiet, texts, lengths), 3);
    std::string joined;
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(lengths[k], 0);
        EXPECT_LE(lengths[k], 132);
        EXPECT_EQ(std::string(texts[k]).size(), size_t(lengths[k]));
        EXPECT_NE(texts[k][0], ',');
        EXPECT_NE(texts[k][lengths[k] - 1], ',');
        joined += (k ? "," : "") + std::string(texts[k]);
    }
    // What does not fit is left out whole, never cut inside an entry.
    ASSERT_LT(joined.size(), full.size());
    EXPECT_EQ(full.compare(0, joined.size(), joined), 0);
    EXPECT_EQ(full[joined.size()], ',');
}

TEST_F(FragmentListAndBufferTest, BufferEraseTakesTheParkedItemsOffTheScreen) {
    api_display_hooks().set_highlight = [](int on) { highlight = on != 0; };
    api_display_hooks().draw_item = [](ItemRecord *item, int *, int *, int *) -> void * {
        if (highlight) erased.push_back(item->id);
        return item;
    };
    type({"LINES;(0,0,0),(1,0,0);;", "FRAGMENT 3", "LINES;(0,1,0),(1,1,0);;", "LINES;(0,2,0),(1,2,0);;"});
    type({"BUFFER f=3"});
    EXPECT_TRUE(erased.empty());
    type({"UNBUFFER", "BUFFER f=3, erase"});
    EXPECT_EQ(erased, (std::vector<int>{102, 103}));
    EXPECT_FALSE(highlight);
}
