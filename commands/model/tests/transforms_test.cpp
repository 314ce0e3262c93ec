// SHIFT, ENLARGE, the rotations and FLIP run through the grammar on one
// line item taken into the partition; its vertices are read back.
#include <cmath>
#include <string>
#include <vector>

#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

class TransformsTest : public ModelCommandsTest {
protected:
    // The vertices of the first item of the chain.
    static std::vector<std::vector<double>> vertices() {
        std::vector<ItemRecord *> items;
        traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
        std::vector<std::vector<double>> out;
        if (items.empty()) return out;
        for (int k = 0; k < item_vertex_count(items.front()); ++k) {
            double p[3];
            if (item_vertex(items.front(), kFirstPolygon, k, p)) out.push_back({p[0], p[1], p[2]});
        }
        return out;
    }
};

TEST_F(TransformsTest, PartitionItemsMoveAsEachTransformSays) {
    struct Case {
        const char *statement;
        double first[3], second[3];  // the line's ends afterwards
    };
    // The line runs from (1,0,0) to (2,0,0); the current point is (2,0,0)
    // when the transform starts.
    const Case cases[] = {
        {"SHIFT (2,1,0)", {1, 1, 0}, {2, 1, 0}},
        {"ENLARGE 2", {2, 0, 0}, {4, 0, 0}},
        {"ENLARGE 2, (1,0,0)", {1, 0, 0}, {3, 0, 0}},
        {"ZROTATE 90", {0, 1, 0}, {0, 2, 0}},
        {"YROTATE 90, (1,0,0)", {1, 0, 0}, {1, 0, -1}},
        {"XROTATE 90", {1, 0, 0}, {2, 0, 0}},
        {"FLIP x", {-1, 0, 0}, {-2, 0, 0}},
        {"FLIP x, y, (1,1,0)", {1, 2, 0}, {0, 2, 0}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "LAST 1"});
        OutputCapture out;
        type({c.statement});
        EXPECT_EQ(out.text(), "") << c.statement;
        const auto v = vertices();
        ASSERT_GE(v.size(), 2u) << c.statement;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(v[0][k], c.first[k], 1e-9) << c.statement << " first " << k;
            EXPECT_NEAR(v.back()[k], c.second[k], 1e-9) << c.statement << " second " << k;
        }
    }
}

TEST_F(TransformsTest, AnEmptyPartitionOrAZeroFactorMovesNothing) {
    type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "ALL"});
    set_iferr(0);
    EXPECT_EQ(type({"SHIFT (5,5,5)"}), "(E) no item selected\n");
    EXPECT_EQ(get_iferr(), 3);
    type({"LAST 1"});
    EXPECT_NE(type({"ENLARGE 0"}).find("parameter out of range"), std::string::npos);
    EXPECT_NEAR(vertices().back()[0], 2, 1e-12);
    // With partitions switched off nothing is selected; on again, the
    // partition is as it was.
    type({"PARTITION off"});
    EXPECT_EQ(type({"ZROTATE 90"}), "(E) no item selected\n");
    type({"PARTITION on", "SHIFT (3,0,0)"});
    EXPECT_NEAR(vertices().back()[0], 3, 1e-12);
    // FLIP needs an axis.
    EXPECT_NE(type({"FLIP"}).find("Syntax error"), std::string::npos);
    EXPECT_NE(type({"SHIFT (1,0,0), h"}).find("Syntax error"), std::string::npos);
}
