// SET's option actions: range refusals that leave the value, the stored
// encodings of ds, latch, percentages and transparency, the compound
// options applied at their end, and the ctol warning.
#include <gtest/gtest.h>

#include <string>

#include "commands/settings/run_settings.h"
#include "graphics/faces/slab_clipping.h"
#include "graphics/picking/pick_state.h"
#include "graphics/views/view_operations.h"
#include "commands/testing/command_state_testing.h"
#include "commands/settings/set_options.h"
#include "commands/settings/shape_settings.h"
#include "gwin/startup/device_settings.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

class SetOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_records_startup();
        set_iferr(0);
    }
    void TearDown() override { settings_records_startup(); }
};

TEST_F(SetOptionsTest, DimensionDecimalsKeepTheirRangeAndTrailingFlag) {
    struct Case {
        int value, trailing, ndp, stored;  // stored -99: refused, the start value stays
    } cases[] = {
        {3, 1, 4, 19},  {19, 0, 4, 19}, {-1, 0, 6, 6}, {0, 1, 4, 0},
        {8, 0, 4, -99}, {16, 0, 4, -99}, {24, 1, 4, -99}, {-2, 0, 4, -99},
    };
    for (const Case &c : cases) {
        settings_records_startup();
        run_settings().ndp = c.ndp;
        OutputCapture out;
        set_dimension_decimals(c.value, c.trailing);
        const int want = c.stored == -99 ? -1 : c.stored;
        EXPECT_EQ(run_settings().ds, want) << c.value;
        EXPECT_EQ(out.text().find("parameter out of range") != std::string::npos, c.stored == -99) << c.value;
    }
}

TEST_F(SetOptionsTest, LatchLettersBecomeBitsAndBadLettersChangeNothing) {
    struct Case {
        const char *letters;
        int word;  // -1 bad letter, -2 N with Q
    } cases[] = {
        {"el", 2 + 16 + 8192}, {"pg", 256 + 512}, {"XELS", 9235}, {"m", 4096 + 8192},
        {"nq", -2}, {"xz", -1}, {"$d c", 32 + 64 + 128 + 8192},
    };
    for (const Case &c : cases) EXPECT_EQ(latch_word_of_letters(c.letters), c.word) << c.letters;

    OutputCapture out;
    EXPECT_EQ(set_latch_letters("nq"), 0);
    EXPECT_NE(out.text().find("(N and Q)"), std::string::npos);
    EXPECT_EQ(set_latch_letters("xz"), 0);
    EXPECT_EQ(run_settings().latch, 9235);
    EXPECT_EQ(set_latch_letters("pg"), 1);
    EXPECT_EQ(run_settings().latch, 768);
}

TEST_F(SetOptionsTest, PercentagesAreStoredNegativeAndZeroSeltolIsRefused) {
    set_seltol(5, 1);
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.05);
    set_boxborder(3, 1);
    EXPECT_DOUBLE_EQ(view_ops_state().margin, -3);
    set_boxborder(4, 0);
    EXPECT_DOUBLE_EQ(view_ops_state().margin, 4);

    OutputCapture out;
    set_seltol(0, 0);
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.05);
    EXPECT_EQ(get_iferr(), 3);
    set_seltol(0.2, 0);
    EXPECT_DOUBLE_EQ(pick_aperture(), 0.2);
}

TEST_F(SetOptionsTest, TransparencyOffKeepsTheKindForOn) {
    struct Step {
        int word, stored;
    } steps[] = {{kTransparencyTotal, 2}, {kTransparencyOff, -2}, {kTransparencyOff, -2},
                 {kTransparencyOn, 2}, {kTransparencyPartial, 1}, {kTransparencyOff, -1}};
    for (const Step &s : steps) {
        set_transparency(s.word);
        EXPECT_EQ(run_settings().transparency, s.stored) << s.word;
    }
}

TEST_F(SetOptionsTest, CursorAndNdpRefuseOutOfRangeValues) {
    OutputCapture out;
    set_cursor_kind(11);
    set_cursor_kind(-1);
    set_ndp(13);
    EXPECT_EQ(run_settings().cursor, 0);
    EXPECT_EQ(run_settings().ndp, 4);
    set_cursor_kind(10);
    set_ndp(12);
    EXPECT_EQ(run_settings().cursor, 10);
    EXPECT_EQ(run_settings().ndp, 12);
    set_ndp(4);
}

// The shape-layer options are handed to the shape layer's setters; with
// no layer each fails with its "(E) " line and IF-error 3.
struct RecordedShapeSettings {
    int cpar = -1, dtol = -1, linu = -1, linv = -1, purge = -1, sils = -1;
    double ctol = -1;
};
RecordedShapeSettings g_recorded;

TEST_F(SetOptionsTest, ShapeLayerOptionsReachTheShapeLayerOrFail) {
    ShapeSettingHooks &h = shape_setting_hooks();
    const ShapeSettingHooks saved = h;
    h = ShapeSettingHooks();
    {
        OutputCapture out;
        set_ctol(0.5);
        EXPECT_NE(out.text().find("(E) SET ctol= needs the shape layer, which is not available"), std::string::npos);
        EXPECT_EQ(get_iferr(), 3);
    }
    g_recorded = RecordedShapeSettings();
    h.set_cpar = [](int v) { return g_recorded.cpar = v, 0; };
    h.set_dtol = [](int v) { return g_recorded.dtol = v, 0; };
    h.set_linu = [](int v) { return g_recorded.linu = v, 0; };
    h.set_linv = [](int v) { return g_recorded.linv = v, 0; };
    h.set_ctol = [](double v) { g_recorded.ctol = v; };
    h.set_purgetriang = [](int v) { g_recorded.purge = v; };
    h.set_sils = [](int v) { g_recorded.sils = v; };
    set_iferr(0);
    OutputCapture out;
    set_cpar(1);
    set_dtol(1);
    set_linu(5);
    set_linv(7);
    set_ctol(0.0005);
    set_purgetriang(0);
    set_sils(1);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(g_recorded.cpar, 1);
    EXPECT_EQ(g_recorded.dtol, 1);
    EXPECT_EQ(g_recorded.linu, 5);
    EXPECT_EQ(g_recorded.linv, 7);
    EXPECT_DOUBLE_EQ(g_recorded.ctol, 0.0005);
    EXPECT_EQ(g_recorded.purge, 0);
    EXPECT_EQ(g_recorded.sils, 1);
    h = saved;
}

TEST_F(SetOptionsTest, GridKeepsTheDashOfItsPenWordWhenOnlyThePenIsGiven) {
    device_settings().grid_word = 1 * 4096 + (7 << 4) + 2;  // crosses, pen 2, dash 7
    int pen = 0, dash = 0, thickness = 0;
    CompoundRequest r;
    r.style = 0;
    compound_set_pen(&r, 5, 0);
    grid_apply(r);
    const int word = device_settings().grid_word;
    EXPECT_EQ(word / 4096, 0);
    int rest = word % 4096;
    splpen(&rest, &pen, &dash, &thickness);
    EXPECT_EQ(pen, 5);
    EXPECT_EQ(dash, 7);
    device_settings() = DeviceSettings{};
}

TEST_F(SetOptionsTest, CompoundItemsOutOfRangeAreDroppedAndTheRestApplies) {
    OutputCapture out;
    CompoundRequest h;
    h.on = 1;
    compound_set_pen(&h, 300, 1);
    compound_set_thickness(&h, 3);
    h.size = 9.0;
    highlighting_apply(h);
    EXPECT_EQ(run_settings().highlighting.on, 1);
    EXPECT_EQ(run_settings().highlighting.pen, 0);
    EXPECT_EQ(run_settings().highlighting.thickness, 3);
    EXPECT_DOUBLE_EQ(run_settings().highlight_size, 5.0);
    EXPECT_NE(out.text().find("parameter out of range"), std::string::npos);

    edge_pen_override().dash = 4;
    CompoundRequest c;
    c.on = 1;
    compound_set_dash(&c, 0);
    compound_set_pen(&c, 9, 0);
    cutstyle_apply(c);
    EXPECT_EQ(edge_pen_override().on, 1);
    EXPECT_EQ(edge_pen_override().dash, 4);  // $0 changes nothing
    EXPECT_EQ(edge_pen_override().pen, 9);
}

TEST_F(SetOptionsTest, ProtectionPrintsOneMaskPerItem) {
    OutputCapture out;
    protection_item('o', "rw");
    protection_item('w', "rx");
    protection_all();
    protection_done();
    EXPECT_EQ(out.text(), "1100 Owner\n1001 World\nSet protection to ALL\nprotection set execution\n");
}

}  // namespace
