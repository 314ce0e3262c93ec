// ORDER moves the partition to the end of the item chain and the
// background to its front, whole joined groups at a time, and switches the
// ordering flag; it needs the partition on.
#include <string>
#include <vector>

#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/housekeeping/item_order.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

class ItemOrderTest : public ModelCommandsTest {
protected:
    // The ids of the chain, in chain order.
    static std::vector<int> chain_ids() {
        std::vector<int> ids;
        for (const ItemRecord *item = active_stack()->head; item; item = item->next) ids.push_back(item->id);
        return ids;
    }
    static bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }
};

TEST_F(ItemOrderTest, PartitionGoesLastAndBackgroundFirstWithTheirJoinedGroups) {
    type({"LINES;(0,0,0),(1,0,0);;", "LINES;(0,1,0),(1,1,0);;", "LINES;(0,2,0),(1,2,0);;",
          "LINES;(0,3,0),(1,3,0);;"});
    ASSERT_EQ(chain_ids(), (std::vector<int>{101, 102, 103, 104}));
    // 103 is joined to 102: the group moves whole.
    ItemRecord *joined = item_find_by_id(103);
    ASSERT_NE(joined, nullptr);
    joined->type = -joined->type;

    type({"PARTITION uid=102", "ORDER partition"});
    EXPECT_EQ(chain_ids(), (std::vector<int>{101, 104, 102, 103}));
    type({"PARTITION uid=101", "ORDER"});  // ORDER alone orders the partition too
    EXPECT_EQ(chain_ids(), (std::vector<int>{104, 102, 103, 101}));

    type({"PARTITION uid=102", "BACKGROUND partition", "PARTITION uid=101", "ORDER background"});
    EXPECT_EQ(chain_ids(), (std::vector<int>{102, 103, 104, 101}));
    EXPECT_EQ(active_stack()->head->prev, nullptr);
    EXPECT_EQ(active_stack()->tail->id, 101);
    EXPECT_EQ(active_stack()->tail->next, nullptr);
}

TEST_F(ItemOrderTest, FlagWordsAndRefusals) {
    type({"ORDER on"});
    EXPECT_EQ(item_order_flag(), 1);
    type({"ORDER off"});
    EXPECT_EQ(item_order_flag(), 0);
    EXPECT_TRUE(has(type({"ORDER o"}), "Syntax error"));  // "o" names neither on nor off
    EXPECT_TRUE(has(type({"ORDER partition, background"}), "Syntax error"));

    type({"LINES;(0,0,0),(1,0,0);;", "LINES;(0,1,0),(1,1,0);;", "PARTITION off"});
    set_iferr(0);
    EXPECT_TRUE(has(type({"ORDER partition"}), "no item selected"));
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(chain_ids(), (std::vector<int>{101, 102}));
}
