// The working plane of AXES (the plane computed from the current point,
// the refusals that keep the plane before, the world axes after a reset,
// the kernel hook that reads it) and the settings actions: thickness,
// dash, font slots, tolerances, location and the vane's record.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/working_plane.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "cmdlang/tests/variables_fixture.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

class WorkingPlaneTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        working_plane_reset();
        working_plane_hooks() = WorkingPlaneHooks{};
        working_plane_attach();
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
    }
    void TearDown() override {
        kernel_hooks().working_plane_axes = nullptr;
        working_plane_hooks() = WorkingPlaneHooks{};
        working_plane_reset();
        VariablesTest::TearDown();
    }
    void axes(std::vector<std::pair<int, std::vector<double>>> given) {
        axes_clear();
        for (auto &g : given) axes_store(g.first, g.second.data());
        set_working_plane(0);
    }
    static void expect_vector(const double *v, double x, double y, double z) {
        EXPECT_NEAR(v[0], x, 1e-12);
        EXPECT_NEAR(v[1], y, 1e-12);
        EXPECT_NEAR(v[2], z, 1e-12);
    }
    std::vector<std::string> flushed_lines() {
        message_flush();
        return lines();
    }
};

TEST_F(WorkingPlaneTest, PlaneTurnedAboutZAndBackToTheWorldAxes) {
    axes({{0, {1, 1, 0}}, {1, {-1, 1, 0}}});
    const double h = std::sqrt(0.5);
    double m[9];
    ASSERT_EQ(kernel_hooks().working_plane_axes(m), 1);
    expect_vector(m, h, h, 0);
    expect_vector(m + 3, -h, h, 0);
    expect_vector(m + 6, 0, 0, 1);
    EXPECT_EQ(coordinate_state().first, 0);
    axes_clear();
    set_working_plane(1);
    EXPECT_EQ(kernel_hooks().working_plane_axes(m), 0);
    expect_vector(working_plane().x, 1, 0, 0);
}

// Each direction term steps along the plane's own axis, by its sign, and a
// world step once the plane is reset.
TEST_F(WorkingPlaneTest, DirectionStepsFollowThePlaneAxes) {
    axes({{0, {0, 1, 0}}, {2, {1, 0, 0}}});  // x along +y, z along +x: y along +z
    const double *x = working_plane().x, *y = working_plane().y, *z = working_plane().z;
    ASSERT_EQ(working_plane().active, 1);
    struct Case {
        int code;  // E W N S U D
        const double *axis;
        double sign;
    };
    const Case cases[] = {{1, x, 1}, {2, x, -1}, {3, y, 1}, {4, y, -1}, {5, z, 1}, {6, z, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        double p[3] = {1, 2, 3};
        coord_step(c.code, 2.5, p);
        expect_vector(p, 1 + 2.5 * c.sign * c.axis[0], 2 + 2.5 * c.sign * c.axis[1], 3 + 2.5 * c.sign * c.axis[2]);
        double q[3] = {1, 2, 3};
        coord_select_axis(c.code);
        coord_set_component(4, q);  // the component along the axis becomes 4
        EXPECT_NEAR(q[0] * c.axis[0] + q[1] * c.axis[1] + q[2] * c.axis[2], 4, 1e-12);
    }
    axes_clear();
    set_working_plane(1);
    double p[3] = {1, 2, 3};
    coord_step(3, 2.5, p);
    expect_vector(p, 1, 4.5, 3);
}

// Steps along axes read once for a run of steps (a kept point program)
// land where coord_step's own reading of the plane puts them, to the bit
// (-0.0 and NaN included), and leave the coordinate state as it does:
// with the plane's own hook on a tilted plane and on the world axes, with
// no hook, and not at all under another hook, which each step must call.
TEST_F(WorkingPlaneTest, StepsAlongAxesReadOnceAreCoordStepsOwn) {
    static int calls = 0;
    const auto counting = +[](double m[9]) {
        ++calls;
        const double tilted[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
        for (int i = 0; i < 9; ++i) m[i] = tilted[i];
        return 1;
    };
    struct Case {
        const char *what;
        bool tilted;
        int hook;  // 0 the plane's own, 1 none, 2 another
        bool known;
    };
    const Case cases[] = {
        {"own hook, tilted plane", true, 0, true},
        {"own hook, world axes", false, 0, true},
        {"no hook", false, 1, true},
        {"another hook", false, 2, false},
    };
    const double values[] = {2.5, -1.25, 0.0, -0.0, std::nan("")};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        working_plane_attach();
        if (c.tilted) axes({{0, {0, 1, 0}}, {2, {1, 0, 0}}});
        else axes_clear(), set_working_plane(1);
        if (c.hook == 1) kernel_hooks().working_plane_axes = nullptr;
        if (c.hook == 2) kernel_hooks().working_plane_axes = counting;
        calls = 0;
        CoordAxes read;
        ASSERT_EQ(coord_axes_read(&read), c.known);
        EXPECT_EQ(calls, 0);
        if (!c.known) continue;
        for (int code = 1; code <= 6; ++code)
            for (double v : values) {
                SCOPED_TRACE(code);
                double want[3] = {1, -0.0, 3}, got[3] = {1, -0.0, 3};
                coordinate_state().first = 1;
                coord_step(code, v, want);
                const CoordinateState after = coordinate_state();
                coordinate_state().first = 1;
                coordinate_state().axis = 2 - after.axis;
                coordinate_state().sign = -after.sign;
                coord_step_along(read, code, v, got);
                for (int j = 0; j < 3; ++j)
                    EXPECT_EQ(std::memcmp(&want[j], &got[j], sizeof got[j]), 0) << j << ": " << want[j] << " " << got[j];
                EXPECT_EQ(coordinate_state().axis, after.axis);
                EXPECT_EQ(coordinate_state().sign, after.sign);
                EXPECT_EQ(coordinate_state().first, after.first);
            }
    }
}

TEST_F(WorkingPlaneTest, OneAxisWithTheDefaultZ) {
    const double from[3] = {1, 1, 1};
    smt_vec_set_cc(from);
    axes({{1, {1, 1, 5}}});  // y straight up: parallel to the default z
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(working_plane().active, 0);
    set_iferr_state(0);
    axes({{1, {0, 1, 1}}});  // y along -x
    EXPECT_EQ(get_iferr(), 0);
    expect_vector(working_plane().y, -1, 0, 0);
    expect_vector(working_plane().x, 0, 1, 0);  // y x z
    expect_vector(working_plane().z, 0, 0, 1);
    axes({{0, {1, 1, 2}}, {2, {2, 1, 1}}});  // x up, z along +x
    expect_vector(working_plane().x, 0, 0, 1);
    expect_vector(working_plane().y, 0, -1, 0);  // z x x
    expect_vector(working_plane().z, 1, 0, 0);
}

TEST_F(WorkingPlaneTest, RefusedAxesKeepThePlaneBefore) {
    axes({{0, {1, 1, 0}}, {1, {-1, 1, 0}}});
    const WorkingPlane before = working_plane();
    struct Case {
        const char *what;
        std::vector<std::pair<int, std::vector<double>>> given;
    } cases[] = {
        {"x and y parallel", {{0, {1, 0, 0}}, {1, {2, 0, 0}}}},
        {"only z", {{2, {0, 0, 1}}}},
        {"x on the current point", {{0, {0, 0, 0}}, {1, {0, 1, 0}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        set_iferr_state(0);
        out_.clear();
        axes(c.given);
        EXPECT_EQ(get_iferr(), 3);
        const std::vector<std::string> got = flushed_lines();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].rfind("(E) ", 0), 0u);
        EXPECT_EQ(working_plane().active, 1);
        expect_vector(working_plane().x, before.x[0], before.x[1], before.x[2]);
        EXPECT_EQ(coordinate_state().first, 0);
    }
}

int g_draws = 0, g_erases = 0;

TEST_F(WorkingPlaneTest, VaneShownHiddenAndRedrawnWithThePlane) {
    g_draws = g_erases = 0;
    working_plane_hooks().draw_vane = [](int erase) { erase ? ++g_erases : ++g_draws; };
    const double at[3] = {5, 6, 7};
    vane_settings(1, at, 2.5);
    EXPECT_EQ(vane_display().shown, 1);
    EXPECT_EQ(vane_display().placement, 3);
    EXPECT_EQ(vane_display().position[2], 7);
    EXPECT_EQ(g_draws, 1);
    axes({{0, {1, 1, 0}}, {1, {-1, 1, 0}}});  // not active before: nothing erased
    axes({{0, {1, 0, 0}}, {1, {0, 1, 0}}});
    EXPECT_EQ(g_erases, 1);
    EXPECT_EQ(g_draws, 3);
    vane_settings(2, nullptr, -1);
    EXPECT_EQ(vane_display().shown, 0);
    EXPECT_EQ(g_draws, 3);
}

TEST_F(WorkingPlaneTest, ThicknessTable) {
    ThicknessTable &t = thickness_table();
    // At start all 255 thicknesses are defined, each of width 1.
    EXPECT_EQ(t.entries, kThicknessMax);
    EXPECT_EQ(t.value[1], 1);
    EXPECT_EQ(t.value[kThicknessMax], 1);
    thickness_set(kThicknessMax, 4);
    EXPECT_EQ(t.value[kThicknessMax], 4);
    t.entries = 3;
    thickness_set(2, 7);
    EXPECT_EQ(t.value[2], 7);
    thickness_set(3, -1);
    EXPECT_EQ(t.current, 3);
    int stored = -1;
    get_current_thickness(&stored);
    EXPECT_EQ(stored, 2);  // new items take thickness 3, held one lower
    thickness_set(5, 9);  // beyond the entries: nothing
    thickness_set(5, -1);
    EXPECT_EQ(t.value[5], 1);
    EXPECT_EQ(t.current, 3);
    get_current_thickness(&stored);
    EXPECT_EQ(stored, 2);
    EXPECT_TRUE(flushed_lines().empty());
    for (auto nm : {std::pair<int, int>{300, 1}, {2, 256}, {0, -1}}) {
        set_iferr_state(0);
        thickness_set(nm.first, nm.second);
        EXPECT_EQ(get_iferr(), 3) << nm.first << " " << nm.second;
    }
    EXPECT_EQ(t.value[2], 7);
    current_attributes() = CurrentAttributes{};
}

TEST_F(WorkingPlaneTest, TolerancesLocationDashAndFonts) {
    const int all[3] = {1, 1, 1}, only_y[3] = {0, 1, 0};
    const double tenth[3] = {0.1, 0.1, 0.1}, fifth[3] = {0, 0.2, 0};
    tolerance_set(all, tenth, nullptr);
    EXPECT_EQ(tolerance_set_record().common, 0.1);
    tolerance_set(only_y, fifth, nullptr);
    EXPECT_EQ(tolerance_set_record().common, 0.1);
    EXPECT_EQ(tolerance_set_record().axis[1], 0.2);

    location_set("plant-area-north-17");
    EXPECT_EQ(std::string(location_name().text), "PLANT-AREA-NORTH");
    EXPECT_EQ(location_name().length, 16);
    location_switch(0);
    EXPECT_EQ(location_name().flag, 0);

    const float pattern[6] = {1, 2, 3, 4, 5, 6};
    vel_putenv("DASH_SIGN=yes");
    dash_set(4, pattern);
    vel_putenv("DASH_SIGN=");
    EXPECT_EQ(dash_table().pattern[4][5], -6.0f);
    dash_set(4, pattern);
    EXPECT_EQ(dash_table().pattern[4][0], 1.0f);

    set_iferr_state(0);
    font_slot_load(3, "nofont.fnt");  // no font loader: the font is not loaded
    EXPECT_EQ(get_iferr(), 3);
    const std::vector<std::string> got = flushed_lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("nofont.fnt"), std::string::npos);
    static std::string g_loaded;
    working_plane_hooks().load_font = [](int slot, const char *name) {
        g_loaded = std::to_string(slot) + name;
        return 1;
    };
    set_iferr_state(0);
    font_slot_load(15, "std.fnt");
    EXPECT_EQ(g_loaded, "15std.fnt,");
    EXPECT_EQ(get_iferr(), 0);
    font_slot_load(16, "std.fnt");
    EXPECT_EQ(g_loaded, "15std.fnt,");
}

}  // namespace
