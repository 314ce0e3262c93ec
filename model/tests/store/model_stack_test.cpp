// The 16 workspaces: ids from 101 in each, creation and activation, reset;
// a failed build leaves nothing behind and keeps the id.
#include "model/tests/model_fixture.h"

namespace {

// Builds real items in the model's workspaces and checks the ids, the item chains and the memory
// left afterwards. A helper builds one line item in whichever workspace is active and gives its
// id, or 0 when the build fails, so the order of create and activate calls decides where an item
// lands. Counts of live records and bytes, taken before a step and compared after it, show that a
// reset or a refused build releases what was taken.
class ModelStackTest : public ModelTest {
protected:
    int line(int layer = 1) {
        double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        int id = 0;
        return build_line_item(layer, 32769, 0, p, d, &id) ? id : 0;
    }
};

TEST_F(ModelStackTest, IdsStartAt101InEachWorkspace) {
    EXPECT_EQ(MUSTK_getActiveStack(), 1);
    EXPECT_EQ(stack_exists(1), 1);
    EXPECT_EQ(next_item_id(), 101);
    EXPECT_EQ(line(), 101);
    EXPECT_EQ(line(), 102);
    ItemRecord *last = get_last_item();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, 102);
    // The record keeps the layer one lower than the caller gave it: layer 1 is stored as 0.
    EXPECT_EQ(last->layer, 0);

    int three = 3;
    EXPECT_EQ(stack_exists(3), 0);
    ASSERT_EQ(MUSTK_createStack(&three), 1);
    EXPECT_EQ(stack_exists(3), 3);
    EXPECT_EQ(MUSTK_getActiveStack(), 3);
    // Creating a workspace also activates it, so the last item is now looked up in the empty
    // workspace 3, and numbering begins again at 101.
    EXPECT_EQ(get_last_item(), nullptr);
    EXPECT_EQ(line(), 101);

    int one = 1;
    ASSERT_EQ(MUSTK_activateStack(&one), 1);
    EXPECT_EQ(next_item_id(), 103);
    EXPECT_EQ(line(), 103);
    ModelStack *first = model_stack(1);
    int count = 0;
    for (ItemRecord *item = first->head; item; item = item->next) ++count;
    EXPECT_EQ(count, 3);
    // A line was built in workspace 3, so equal ends mean a chain of one item here, not an empty
    // one.
    EXPECT_EQ(model_stack(3)->head, model_stack(3)->tail);
}

TEST_F(ModelStackTest, MissingStacksAreReported) {
    OutputCapture out;
    int five = 5, zero = 0, seventeen = 17;
    EXPECT_EQ(MUSTK_activateStack(&five), 0);
    EXPECT_EQ(MUSTK_createStack(&zero), 0);
    EXPECT_EQ(MUSTK_createStack(&seventeen), 0);
    EXPECT_EQ(MUSTK_getActiveStack(), 1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Stack 5 does exist yet.", "(E) Stack 0 does exist yet.",
                                                      "(E) Stack 17 does exist yet."}));
    EXPECT_EQ(stack_exists(0), 0);
    EXPECT_EQ(stack_exists(17), 0);
}

TEST_F(ModelStackTest, ActivationSelectsTheShapeSlot) {
    // Static, so that the lambda can write it without a capture.
    static int selected = 0;
    model_store_hooks().shape_registry_select_slot = [](int n) { selected = n; };
    int seven = 7, one = 1;
    ASSERT_EQ(MUSTK_createStack(&seven), 1);
    EXPECT_EQ(selected, 7);
    ASSERT_EQ(MUSTK_activateStack(&one), 1);
    EXPECT_EQ(selected, 1);
}

TEST_F(ModelStackTest, ResetFreesEveryWorkspace) {
    size_t alive = item_records_alive();
    size_t bytes = model_bytes_in_use();
    line();
    int two = 2;
    MUSTK_createStack(&two);
    line();
    line();
    // One line in workspace 1 and two in workspace 2.
    EXPECT_EQ(item_records_alive(), alive + 3);
    MUSTK_resetStacks();
    EXPECT_EQ(item_records_alive(), alive);
    EXPECT_EQ(model_bytes_in_use(), bytes);
    EXPECT_EQ(MUSTK_getActiveStack(), 1);
    EXPECT_EQ(stack_exists(2), 0);
    EXPECT_EQ(next_item_id(), 101);
}

TEST_F(ModelStackTest, FailedBuildLeavesNoItemAndKeepsTheId) {
    line();
    size_t alive = item_records_alive();
    size_t bytes = model_bytes_in_use();
    ItemRecord *tail = active_stack()->tail;
    // Record, block, then the growth of the block for the pending name and
    // for the display values: each of them may be the one that fails.
    pending_attrs_set(1, 4, "NAME", 0, 0, 0, 0, 0, nullptr, nullptr);
    int display[2] = {3, 0};
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    OutputCapture out;
    for (int failing = 1; failing <= 4; ++failing) {
        model_alloc_fail_after(failing);
        // No build hands out -1, so a failed build that still wrote an id would show.
        int id = -1;
        EXPECT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, 32769, display, 0, &id), 0) << failing;
        EXPECT_EQ(id, -1);
        EXPECT_EQ(item_records_alive(), alive);
        EXPECT_EQ(model_bytes_in_use(), bytes);
        EXPECT_EQ(active_stack()->tail, tail);
        EXPECT_EQ(tail->next, nullptr);
        EXPECT_EQ(next_item_id(), 102);
    }
    EXPECT_EQ(out.lines().size(), 4u);
    model_clear_out_of_memory();
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, 32769, display, 0, &id), 1);
    EXPECT_EQ(id, 102);
}

TEST_F(ModelStackTest, RefusedCommitIsUndone) {
    model_store_hooks().item_committed = [](ModelStack *, ItemRecord *) { return 0; };
    size_t alive = item_records_alive();
    // A hook result of 0 refuses the item at its commit: the build reports failure, and the record
    // count, the chain and the next id are as before.
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(item_records_alive(), alive);
    EXPECT_EQ(active_stack()->head, nullptr);
    EXPECT_EQ(next_item_id(), 101);
}

}  // namespace
