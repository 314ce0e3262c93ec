// Submodels drawn from their model files: the items at each placement,
// nesting, the content pen, the break between items, the reference box of
// the box display switch, and no current plot item left to a freed item.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "graphics/plot/plot_attributes.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/submodels/submodels.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_units.h"
#include "model/api/api_settings.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/model_files/model_file_write.h"
#include "model/index/name_index.h"
#include "model/testing/model_testing.h"
#include "redraw_fixture.h"

namespace {

class SubmodelDraw : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        char pattern[] = "/tmp/velko-submodel-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        program_switches_reset();
        submodel_nesting() = SubmodelNesting();
        std::filesystem::remove_all(folder_);
        RedrawTest::TearDown();
    }
    std::string path(const std::string &name) const { return folder_ + "/" + name; }

    // Writes the whole model into the file and empties the model.
    static void save_and_clear(const std::string &file) {
        int unit = 0, status = 0, write = 1, text = 0;
        mfopen((file + ",").c_str(), &write, &text, &unit, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, 1, 0, 5,
                                         "DESCRIPT        ", 1, 0),
                  1);
        mf_close(unit, &status);
        MUSTK_resetStacks();
    }
    // A submodel of the file at origin (x, 0, z), scaled by s when s is not 1.
    static ItemRecord *submodel(const std::string &file, double x, double z, double s = 1, int pen_word = 0) {
        const double origin[3] = {x, 0, z}, scale[3] = {s, s, s}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6] = {0, 0, 0, 0, 0, 0};
        int id = 0, second = 0;
        EXPECT_EQ(build_submodel_item(origin, 1, s != 1 ? 1 : 0, scale, 0, axes, pen_word, int(file.size()),
                                      file.c_str(), box, 0, 0, 0, 0, &id, &second),
                  1);
        return item_find_by_id(id);
    }
    // A red segment from (0, 0, 0) to (2, 0, 0) in the file "part".
    std::string part() {
        segment(0, 0, 2, 0, 2);
        const std::string file = path("part.mod");
        save_and_clear(file);
        return file;
    }
    std::string folder_;
};

TEST_F(SubmodelDraw, ASubmodelPlacedTwiceDrawsItsItemsAtBothPlaces) {
    const std::string file = part();
    submodel(file, 1, 1);
    submodel(file, 5, 6, 2);
    spage();
    redraw(9);
    // At (1, 1): 10..30 on row 10; at (5, 6) twice as long: 50..90 on row 60.
    for (int x : {12, 20, 28}) EXPECT_TRUE(near_pixel(x, 10, kRed)) << x;
    for (int x : {52, 70, 88}) EXPECT_TRUE(near_pixel(x, 60, kRed)) << x;
    EXPECT_EQ(back(40, 10), kBlack);
    EXPECT_EQ(back(20, 60), kBlack);
    // Nothing where the file's own coordinates lie.
    EXPECT_EQ(back(10, 0), kBlack);
    EXPECT_EQ(submodel_nesting().depth, 0);
}

TEST_F(SubmodelDraw, NestedSubmodelsDrawRecursivelyAtTheSumOfTheirPlacements) {
    const std::string inner = part();
    submodel(inner, 0, 3);
    segment(0, 0, 0, 2, 3);  // a green vertical beside it
    const std::string outer = path("outer.mod");
    save_and_clear(outer);
    submodel(outer, 4, 2);
    spage();
    redraw(9);
    // The inner segment at (4, 5)..(6, 5), the green one at (4, 2)..(4, 4).
    for (int x : {42, 50, 58}) EXPECT_TRUE(near_pixel(x, 50, kRed)) << x;
    for (int y : {22, 30, 38}) EXPECT_TRUE(near_pixel(40, y, kGreen)) << y;
    EXPECT_EQ(back(10, 30), kBlack);
    EXPECT_EQ(submodel_nesting().depth, 0);
}

TEST_F(SubmodelDraw, TheSubmodelsPenReplacesThoseOfItsItems) {
    const std::string file = part();
    submodel(file, 1, 1, 1, pen(3));
    spage();
    redraw(9);
    EXPECT_TRUE(near_pixel(20, 10, kGreen));
    EXPECT_FALSE(near_pixel(20, 10, kRed));
}

TEST_F(SubmodelDraw, ABreakStopsAfterTheCurrentItem) {
    segment(0, 0, 2, 0, 2);
    segment(0, 2, 2, 2, 2);
    const std::string file = path("two.mod");
    save_and_clear(file);
    ItemRecord *item = submodel(file, 1, 1);
    static int polls;
    polls = 0;
    kernel_hooks().poll_break_key = [] { return ++polls >= 1 ? 1 : 0; };
    set_break_polling(1);
    spage();
    int skip = 0, carry = 0, drawn = 0;
    EXPECT_EQ(draw_submodel(item, &skip, &carry, &drawn, 0), 1);
    stop_break_key();
    EXPECT_TRUE(near_pixel(20, 10, kRed));
    EXPECT_FALSE(near_pixel(20, 30, kRed));
}

TEST_F(SubmodelDraw, SubObjectIdsOfLargeItemIdsDoNotWrapRound) {
    segment(0, 0, 2, 0, 2);
    segment(0, 2, 2, 2, 2);
    const std::string file = path("two.mod");
    save_and_clear(file);
    ItemRecord *item = submodel(file, 1, 1);
    // The break poll after each item drawn reads the id of that item.
    static std::vector<long long> seen;
    for (int id : {7, 21475, 2000000}) {
        SCOPED_TRACE(id);
        item->id = id;
        seen.clear();
        kernel_hooks().poll_break_key = [] {
            seen.push_back(static_cast<long long>(submodel_nesting().sub_object_id));
            return 0;
        };
        set_break_polling(1);
        spage();
        int skip = 0, carry = 0, drawn = 0;
        EXPECT_EQ(draw_submodel(item, &skip, &carry, &drawn, 0), 1);
        stop_break_key();
        const long long top = static_cast<long long>(id) * object_id_factor();
        EXPECT_EQ(seen, (std::vector<long long>{top, top + 1}));
    }
}

TEST_F(SubmodelDraw, TheBoxDisplaySwitchDrawsOnlyTheBox) {
    const std::string file = part();
    ItemRecord *item = submodel(file, 1, 1);
    // A box of (0, 0, 0)..(2, 0, 1), placed at (1, 1): x 10..30, rows 10 and 20.
    const double low[3] = {0, 0, 0}, high[3] = {2, 0, 1};
    item_set_point(item, placement_layout::box_first, high);
    item_set_point(item, placement_layout::box_second, low);
    // "Submodels off": the stored word 1 suppresses their contents.
    const int code = 5, off = 2;
    set_option_flag(code, off);
    const int green = 3, standard = 1;
    set_current_pen(&green);
    spage();
    redraw(9);
    set_current_pen(&standard);
    // In the current colour along the box's edges.
    for (int row : {10, 20}) {
        int red = 0, lit = 0;
        for (int x = 10; x <= 30; ++x) {
            red += back(x, row) == kRed;
            lit += back(x, row) == kGreen;
        }
        EXPECT_EQ(red, 0) << row;
        EXPECT_GT(lit, 3) << row;
    }
    EXPECT_TRUE(near_pixel(10, 15, kGreen) || near_pixel(10, 14, kGreen) || near_pixel(10, 16, kGreen));
}

TEST_F(SubmodelDraw, GroupMembersAreDrawnInTheirPenOrMarkedAtTheirPoints) {
    // A full circle about (5, 0, 5) of radius 2 in the view's plane, and a
    // red segment, both in the index "group".
    const double centre[3] = {5, 0, 5}, start[3] = {1, 0, 0}, normal[3] = {0, 1, 0};
    int id = 0, status = 0;
    ASSERT_EQ(build_arc_item(1, centre, start, normal, 2, kTwoPi, pen(2), &id), 1);
    GenericIndexAddItem(10, "group", item_find_by_id(id), &status);
    GenericIndexAddItem(10, "group", segment(1, 1, 3, 1, 2), &status);
    ASSERT_EQ(status, 0);
    const int white = 7, standard = 1;
    set_current_pen(&white);
    spage();
    draw_index_members("group", 5, 0);
    // Crosses at the centre and at the circle's ends along x (those along
    // y lie on the centre in this view); no circle and no segment.
    for (int x : {30, 50, 70}) EXPECT_NE(back(x, 50), kBlack) << x;
    EXPECT_EQ(back(50, 70), kBlack);
    EXPECT_FALSE(near_pixel(20, 10, kRed));
    // The segment's ends are its points: marked too.
    EXPECT_NE(back(10, 10), kBlack);
    set_current_pen(&standard);

    spage();
    draw_index_members("group", 5, 3);
    EXPECT_TRUE(near_pixel(20, 10, kGreen));
    EXPECT_TRUE(near_pixel(50, 70, kGreen));
    EXPECT_FALSE(near_pixel(20, 10, kRed));
    // An index that does not exist draws nothing.
    spage();
    draw_index_members("nothing", 7, 3);
    EXPECT_EQ(back(20, 10), kBlack);
}

TEST_F(SubmodelDraw, AFreedItemLeavesNoCurrentPlotItem) {
    ItemRecord *item = item_record_new(0);
    ASSERT_NE(item, nullptr);
    set_current_plot_item(item);
    EXPECT_EQ(get_current_plot_item(), item);
    item_free(item, 0);
    EXPECT_EQ(get_current_plot_item(), nullptr);
}

}  // namespace
