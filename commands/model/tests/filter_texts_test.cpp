// The text criteria of the item filter: attribute texts a1= ... a10= against
// the items' attribute slots 6..15, l= against a submodel's name text, with
// and without wildcards, and i=$ model file names against the submodels,
// through COUNT.
#include <cstring>
#include <string>

#include "model_commands_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "model/store/item_attributes.h"
#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

class FilterTextsTest : public ModelCommandsTest {
protected:
    static void set_text(int id, int slot, const char *text) {
        ASSERT_EQ(item_set_attribute(item_find_by_id(id), slot, 1, int(std::strlen(text)), text, 1), 1);
    }
};

TEST_F(FilterTextsTest, TextsChooseTheItemsThatCarryThem) {
    type({"NUMERICS N", "LINES;(0,0,0),(1,0,0);;", "LINES;(0,1,0),(1,1,0);;", "LINES;(0,2,0),(1,2,0);;"});
    ItemRecord *submodel = item_start(kSubmodel, 1, placement_layout::fixed);
    int submodel_id = 0;
    ASSERT_TRUE(submodel && item_commit(submodel, nullptr, &submodel_id));
    set_text(101, 6, "Pump");
    set_text(102, 6, "PIPE");
    set_text(103, 15, "X1");
    set_text(submodel_id, 1, "VALVE");
    struct Case {
        const char *statement;
        int count;
    };
    const Case cases[] = {
        {"COUNT a1=pump, N", 1},      // case does not count
        {"COUNT a1=p*, N", 2},        // a wildcard
        {"COUNT a1='p*', N", 0},      // quoted: taken literally
        {"COUNT a1=pipe, i=3, N", 1}, // with the other criteria
        {"COUNT a1=pipe, f=2, N", 0},
        {"COUNT a10=x1, N", 1},
        {"COUNT a2=pump, N", 0},
        {"COUNT l=valve, N", 1},      // a submodel's name text
        {"COUNT l=v*, a1=p*, N", 0},  // every criterion must hold
        {"COUNT class=zz, N", 0},     // lines have no model-file description
    };
    for (const Case &c : cases) {
        type({"N = -1"});
        const std::string out = type({c.statement});
        double n = -1;
        hst_get_num("N", 0, &n);
        EXPECT_EQ(n, c.count) << c.statement << ": " << out;
    }
}

TEST_F(FilterTextsTest, ModelFileNamesChooseTheSubmodelsOfThoseFiles) {
    type({"NUMERICS N", "LINES;(0,0,0),(1,0,0);;"});
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const char *name : {"parts/pump.mod", "valve.mod", "valve2.mod"}) {
        double box[6] = {0, 0, 0, 1, 1, 1};
        int id = 0, second = 0;
        ASSERT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, 0, int(std::strlen(name)), name, box, 0, 0, 0,
                                      0, &id, &second),
                  1);
    }
    struct Case {
        const char *statement;
        int count;
    };
    const Case cases[] = {
        {"COUNT i=$pump, N", 1},              // ".MOD" completed; the folder is not needed
        {"COUNT i=$'valve pump', N", 2},      // a list of names (quoted for its blank)
        {"COUNT i=$valve*, N", 2},            // an asterisk: nothing completed
        {"COUNT i=$nothing, N", 0},
        {"COUNT i=$valve, i=3, N", 2},        // beside other types
        {"COUNT i=$valve, f=2, N", 0},        // and with the other criteria
    };
    for (const Case &c : cases) {
        type({"N = -1"});
        const std::string out = type({c.statement});
        double n = -1;
        hst_get_num("N", 0, &n);
        EXPECT_EQ(n, c.count) << c.statement << ": " << out;
    }
}
