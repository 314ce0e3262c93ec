// The layer's settings: the CTOL warning and store, the display lists
// dropped only on a change, the reset, the NURBS settings and the meshing
// tolerance of items.
#include <cstdlib>

#include "exchange/tests/shape/shape_fixture.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "graphics/opengl/ogl_state.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_record.h"

namespace {

using ShapeStateTest = ShapeLayerTest;

// The limit warns and does not clamp: 0.0005 is stored as given. The value 0.001 itself is
// accepted without a line, so the comparison is strict.
TEST_F(ShapeStateTest, LowCtolWarnsAndIsHeld) {
    OutputCapture out;
    SAL_SetCtol(0.0005);
    EXPECT_EQ(out.text(), "(W) Too low CTOL value (0.000500). Minimum suggested is (0.001000).\n");
    EXPECT_DOUBLE_EQ(SAL_GetCtol(), 0.0005);
    // The capture gathers text, so the first warning has to be cleared before silence can be
    // checked.
    out.clear();
    SAL_SetCtol(0.001);
    EXPECT_EQ(out.text(), "");
    EXPECT_DOUBLE_EQ(SAL_GetCtol(), 0.001);
}

TEST_F(ShapeStateTest, DisplayListsAreDroppedOnlyWhenAValueChanges) {
    // The rows share one layer state and their order matters. The first two rely on the starting
    // CTOL of 0.2, and the third leaves 0.3 behind. A step of 1e-8 counts as no change, since it
    // lies within the 1e-7 the row names.
    const struct {
        const char *what;
        void (*set)(double);
        double value;
        bool drops;
    } cases[] = {
        {"ctol same", [](double v) { SAL_SetCtol(v); }, 0.2, false},
        {"ctol within 1e-7", [](double v) { SAL_SetCtol(v); }, 0.2 + 1e-8, false},
        {"ctol changed", [](double v) { SAL_SetCtol(v); }, 0.3, true},
        {"cpar same", [](double v) { SAL_SetCpar(int(v)); }, 0, false},
        {"cpar on", [](double v) { SAL_SetCpar(int(v)); }, 1, true},
        {"linu changed", [](double v) { SAL_SetLinU(int(v)); }, 4, true},
        {"linv same", [](double v) { SAL_SetLinV(int(v)); }, 2, false},
        {"dtol on", [](double v) { SAL_SetDtol(int(v)); }, 1, true},
        {"purge", [](double v) { SAL_SetPurgeTriang(int(v)); }, 0, false},
    };
    for (const auto &c : cases) {
        // Cleared before each setter, or the request raised by one row would be taken for the next
        // row's.
        ogl_state().rebuild_pending = 0;
        c.set(c.value);
        EXPECT_EQ(ogl_state().rebuild_pending != 0, c.drops) << c.what;
    }
    // Reads back what the rows left, so a setter that requested the rebuild without storing its
    // value would be caught.
    EXPECT_DOUBLE_EQ(SAL_GetCtol(), 0.3);
    EXPECT_EQ(sal_get_current_mode(), 1);
    EXPECT_EQ(SAL_GetLinU(), 4);
    EXPECT_EQ(SAL_GetDtol(), 1);
    EXPECT_EQ(shape_parameters().remesh, 1);
    EXPECT_EQ(SAL_GetPurgeTriang(), 0);
    // The flag belongs to the OpenGL state, not to the shape settings, so the test clears it
    // itself and leaves no rebuild waiting for later code in the process.
    ogl_state().rebuild_pending = 0;
}

TEST_F(ShapeStateTest, ResetRestoresTheSettingsAndEmptiesTheActiveListsOfAStartedLayer) {
    SAL_SetCtol(0.5);
    SAL_SetLinV(9);
    SAL_SetAuxSwitch(1);
    sal_set_loading_flag(1);
    shape_registry_add(make_box());
    // The reset has two parts: the settings go back to their starting values at any time, while
    // the active lists are emptied once shape_layer_start has run. The same call is therefore made
    // on both sides of the start.
    SAL_Reset();
    EXPECT_EQ(active_list()->Length(), 1);  // not started: the lists stay
    EXPECT_DOUBLE_EQ(SAL_GetCtol(), 0.2);
    EXPECT_EQ(SAL_GetLinV(), 2);
    EXPECT_EQ(SAL_GetAuxSwitch(), 0);
    EXPECT_EQ(sal_get_loading_flag(), 0);
    shape_layer_start();
    SAL_Reset();
    EXPECT_EQ(active_list()->Length(), 0);
    ogl_state().rebuild_pending = 0;
}

TEST_F(ShapeStateTest, NurbsSettingsAreReadAtEachCall) {
    // The defaults differ: with nothing given, faceted is on and trimmed is off. The match on case
    // is partial: "NO" and "no" switch faceted off, but "No" leaves it on. For trimmed, "yes
    // please" and "Y" both switch it on.
    const struct {
        const char *faceted, *trimmed;
        int faceted_on, trimmed_on;
    } cases[] = {
        {nullptr, nullptr, 1, 0}, {"No", "yes please", 1, 1}, {"NO", "Y", 0, 1}, {"no", "n", 0, 0},
    };
    for (const auto &c : cases) {
        // Both variables are written on each row because the environment outlives a row; a skipped
        // one would still carry the text of the row before.
        vel_putenv(c.faceted ? (std::string("NURBS_FACETED=") + c.faceted).c_str() : "NURBS_FACETED=");
        vel_putenv(c.trimmed ? (std::string("NURBS_TRIMMED=") + c.trimmed).c_str() : "NURBS_TRIMMED=");
        SAL_ReadNurbsFaceted();
        SAL_ReadNurbsTrimmed();
        EXPECT_EQ(SAL_GetNurbsFaceted(), c.faceted_on) << (c.faceted ? c.faceted : "unset");
        EXPECT_EQ(SAL_GetNurbsTrimmed(), c.trimmed_on) << (c.trimmed ? c.trimmed : "unset");
    }
    // Text that is no number reads as a precision of 0.0.
    vel_putenv("NURBS_PRECISION=abc");
    nurbs_read_precision();
    EXPECT_DOUBLE_EQ(shape_parameters().precision, 0.0);
    vel_putenv("NURBS_UV_RECALCULATE=no");
    nurbs_read_uv_recalculate();
    EXPECT_EQ(shape_parameters().uv_recalculate, 0);
    for (const char *unset : {"NURBS_FACETED=", "NURBS_TRIMMED=", "NURBS_PRECISION=", "NURBS_UV_RECALCULATE="})
        vel_putenv(unset);
    ogl_state().rebuild_pending = 0;
}

TEST_F(ShapeStateTest, ItemToleranceFollowsTheItemsBox) {
    // The tolerance is 0.004 of the longest side of the box: 1000 gives 4.0, 1 gives 0.004 and 0.2
    // gives 0.0008. A box with all sides at 0.05 gets 1.0 instead, and type 26 gets 0.0 whatever
    // its box.
    const struct {
        int type;
        double extent[3];
        double tolerance;
    } cases[] = {
        {23, {0.05, 0.05, 0.05}, 1.0}, {23, {1000, 10, 10}, 4.0},   {24, {0.01, 0.01, 1}, 0.004},
        {25, {0.01, 0.01, 0.2}, 0.0008}, {23, {0.02, 0.2, 0}, 0.0008}, {26, {100, 100, 100}, 0.0},
    };
    for (const auto &c : cases) {
        // The item only points at this stack buffer, so the buffer has to live as long as the item
        // is used, and size must be set for the data the points are written into.
        unsigned char data[shape_layout::body_fixed] = {};
        ItemRecord item{};
        item.type = c.type;
        item.data = data;
        item.size = sizeof data;
        // The box starts away from the origin so that the result must come from the difference of
        // the corners. With a side of 1000 the far x is 999, which alone would give 3.996 and not
        // 4.0.
        const double lo[3] = {-1, 2, 3};
        const double hi[3] = {lo[0] + c.extent[0], lo[1] + c.extent[1], lo[2] + c.extent[2]};
        item_set_point(&item, shape_layout::box_first, lo);
        item_set_point(&item, shape_layout::box_second, hi);
        EXPECT_NEAR(sal_item_tolerance(&item), c.tolerance, 1e-12) << c.extent[0];
    }
    // With DTOL on, the type 26 item that gave 0.0 above gives 0.2, the CTOL of a restarted layer,
    // even though its box is all zeros.
    SAL_SetDtol(1);
    unsigned char data[shape_layout::body_fixed] = {};
    ItemRecord item{};
    item.type = 26;
    item.data = data;
    item.size = sizeof data;
    EXPECT_DOUBLE_EQ(sal_item_tolerance(&item), 0.2);
    ogl_state().rebuild_pending = 0;
}

}  // namespace
