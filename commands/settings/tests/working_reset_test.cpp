// The full reset: what SET, DEFAULT and the single statements changed comes
// back from the start values or from the defaults block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/default_items.h"
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "commands/settings/shape_settings.h"
#include "commands/settings/set_options.h"
#include "commands/settings/single_statements.h"
#include "commands/settings/working_reset.h"
#include "graphics/graphics_startup.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/styles/hatches.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/views/view_operations.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/api/api_settings.h"
#include "model/store/model_stack.h"
#include "model/testing/model_testing.h"
#include "tests/temp_path.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

// The shape layer's settings are reset by the shape layer itself.
int g_shape_resets = 0;

// Each test moves state away from its start values, runs reset_working_state and checks what came
// back. Mode 0 is used throughout, except in the last test, which takes the graphics path of mode
// 1. The records are process-wide, so they are started afresh before each test as well as after
// it.
class WorkingResetTest : public ::testing::Test {
protected:
    void SetUp() override { settings_records_startup(); }
    void TearDown() override {
        settings_records_startup();
        view_reset();
        current_attributes() = CurrentAttributes{};
        working_plane_reset();
        program_switches_reset();
    }
};

TEST_F(WorkingResetTest, ResetRestoresCurrentValuesFromTheDefaults) {
    OutputCapture out;
    // The default_ calls fill the defaults block, from which the reset copies. The working values
    // set further down differ from it on purpose, for instance approximation 40 against 20, so
    // that a field the reset skipped would keep its wrong value and fail.
    default_approximation(20);
    default_grid(50);
    default_units(2);  // "cm" (the words: |mm|cm|dm|m|dc|hc|km|mi|ft|in|yd|)
    const double a[3] = {0, 0, 0}, b[3] = {10, 10, 10};
    default_box(a, b);
    default_tolerance(0.25);
    // A default view other than 0 makes the reset restore a numbered view instead of focusing on
    // the box; "n" is expected back as view 1.
    default_view("n");

    set_current_pen_checked(7);
    statement_dash(3);
    statement_font(4);
    statement_approximation(40);
    statement_units(9);  // "ft"
    const double half = 0.5, *tolerances[3] = {&half, nullptr, nullptr};
    statement_tolerance(tolerances, nullptr);
    const double up[3] = {1, 0, 0};
    set_view_up(up);
    set_word_option(kSetWbox, 1);
    set_ctol(0.5);
    set_linu(9);
    statement_switch(kStatementCentreline, kWordOn);
    statement_switch(kStatementRubout, kWordOff);
    statement_switch(kStatementSubmodel, kWordOn);
    set_word_option(kSetBell, 0);
    set_iferr(3);
    const double somewhere[3] = {5, 6, 7};
    smt_vec_set_cc(somewhere);
    // Marks the model as changed, which sends the reset through the recovery copy before it
    // deletes the model and clears this mark.
    active_stack()->modified = 1;

    ShapeSettingHooks &shape_hooks = shape_setting_hooks();
    // The hook table is shared by the whole process, so it is saved here and put back straight
    // after the reset, before any check. The replacement only counts its calls, and exactly one is
    // expected.
    const ShapeSettingHooks saved_shape_hooks = shape_hooks;
    g_shape_resets = 0;
    shape_hooks.reset = [] { ++g_shape_resets; };
    EXPECT_EQ(reset_working_state(0), 0);
    shape_hooks = saved_shape_hooks;

    const CurrentAttributes &c = current_attributes();
    EXPECT_EQ(c.pen, 1);
    // The reset picks the first usable dash, not the default of some setting: entry 1 qualifies
    // when its second value is not 0 or its first value is 0, and 1 is also the fallback.
    EXPECT_EQ(c.dash, 1);
    // The reset asks for font 1 and thickness 1; both are stored one lower, hence 0.
    EXPECT_EQ(c.font, 0);
    EXPECT_EQ(c.thickness, 0);
    EXPECT_EQ(c.approximation, 20);
    EXPECT_STREQ(working_values().units, "CM  ");
    EXPECT_DOUBLE_EQ(working_values().grid[0], 50);
    EXPECT_DOUBLE_EQ(tolerance_set_record().common, 0.25);
    // One default_tolerance call must reach the axes as well as the common value, because the
    // reset copies them from separate fields. This axis held 0.5 before.
    EXPECT_DOUBLE_EQ(tolerance_set_record().axis[0], 0.25);
    EXPECT_DOUBLE_EQ(view_state().box_max[0], 10);
    EXPECT_DOUBLE_EQ(view_state().box_min[2], 0);
    EXPECT_EQ(view_state().requested_view, 1);
    EXPECT_DOUBLE_EQ(run_settings().vup[0], 0);
    EXPECT_DOUBLE_EQ(run_settings().vup[2], 1);
    EXPECT_EQ(run_settings().wbox, 0);
    EXPECT_EQ(g_shape_resets, 1);
    EXPECT_EQ(program_switches().option[kStatementCentreline], 1);
    EXPECT_EQ(program_switches().option[kStatementRubout], 1);
    EXPECT_EQ(program_switches().option[kStatementSubmodel], 0);
    EXPECT_EQ(working_plane().active, 0);
    EXPECT_EQ(get_iferr(), 0);
    double current[3];
    smt_vec_get_cc(current);
    for (double c : current) EXPECT_DOUBLE_EQ(c, 0);
    EXPECT_EQ(active_stack()->modified, 0);  // the emptied model is not offered for saving
    EXPECT_EQ(run_settings().bell, 0);  // SET values that the reset does not name survive it
}

TEST_F(WorkingResetTest, AttributeTextsAndNumberedArraysAreReleased) {
    // Attributes are numbered from 1, so number 2 is found at index 1 of the block.
    default_attribute(2, "part");
    const int size = 8, count = 4;
    int handle = 0, status = -1;
    maallc(&size, &count, &handle, &status);
    // Without a live array of 4 entries the last check would pass for nothing, so the allocation
    // is confirmed first.
    ASSERT_EQ(status, 0);
    ASSERT_EQ(kernel_array_count(handle), count);
    reset_working_state(0);
    EXPECT_STREQ(defaults_block().attribute[1], "");
    // The reset frees every kernel array at once, so the old handle must no longer report its 4
    // entries.
    EXPECT_NE(kernel_array_count(handle), count);
}

TEST_F(WorkingResetTest, HatchDisplayWorkPlanesLightsAndTheFileCacheComeBack) {
    OutputCapture out;
    // Hides hatch 5 alone. The reset shows the hatches again with number 0, which stands for all
    // of them.
    hatch_display_set(5, 0);
    viewport_work_plane_entry(1).defined = 1;
    LightRecord light;
    light.on = 1;
    ASSERT_EQ(define_light(2, light), 1);
    // Mode 0 answers only for a light that is defined.
    LightRecord stored;
    ASSERT_EQ(inquire_light(2, 0, &stored), 1);
    const std::string model = test_temp_path("reset_cached.mod");
    std::FILE *f = std::fopen(model.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("model bytes", f);
    std::fclose(f);
    modcache_switch(4, 0);
    // The file has to be in the cache before the reset; otherwise the failed lookup afterwards
    // would prove nothing.
    ASSERT_EQ(modcache_load(model.c_str()), 1);
    reset_working_state(0);
    int unit = 0;
    // The file is still on disk at this point, so the miss comes from the emptied cache. The cache
    // itself stays switched on; only its contents go.
    EXPECT_EQ(modcache_find(model.c_str(), &unit), 0);
    EXPECT_EQ(modcache_is_on(), 1);
    modcache_switch(0, 0);
    std::remove(model.c_str());
    EXPECT_EQ(hatch_entry_at(5)->shown, 1);
    EXPECT_EQ(viewport_work_plane_entry(1).defined, 0);
    EXPECT_EQ(inquire_light(2, 0, &stored), 0);
}

TEST_F(WorkingResetTest, MessagesComeBackOnUnlessTheQuietOptionKeepsThemOff) {
    struct Case {
        int quiet, suppressed_after;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case &c : cases) {
        OutputCapture out;
        kernel_flags().quiet_switch = c.quiet;
        // Messages start suppressed in both cases: with quiet 0 the reset has to turn them on
        // again, with quiet 1 it has to leave them off.
        set_messages_suppressed(1);
        reset_working_state(0);
        EXPECT_EQ(messages_are_suppressed(), c.suppressed_after) << c.quiet;
    }
    // Put back by hand, so that later tests start without the quiet option and with messages on.
    kernel_flags().quiet_switch = 0;
    set_messages_suppressed(0);
}

TEST_F(WorkingResetTest, TheGraphicsResetReadsTheNodeMarkerSettingsAgain) {
    OutputCapture out;
    vel_putenv("GNODE_REPRESENTATION=2");
    // Mode 1 returns before the full reset begins, so the model and the current values are not
    // restored here; the marker setting is read from the environment again.
    reset_working_state(1);
    EXPECT_EQ(graphics_options().node_representation, 2);
    // An empty setting counts as 0, and leaving it empty also keeps the 2 from reaching later
    // tests.
    vel_putenv("GNODE_REPRESENTATION=");
    reset_working_state(1);
    EXPECT_EQ(graphics_options().node_representation, 0);
}

}  // namespace
