// Tests of the by-reference wrappers that reach layers above the model
// through hooks (punching, hidden lines, the partition action, clipping,
// mass properties) and of the window setters: each fails visibly while its
// service is absent and passes values through once it is attached.
#include <gtest/gtest.h>

#include "kernel/state/flags.h"

#include <functional>
#include <string>
#include <vector>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/api/api_services.h"
#include "model/api/api_settings.h"
#include "model/api/api_utilities.h"

namespace {

// The hook tables live outside the fixture, so the three are set back to their defaults after a
// test; otherwise a hook attached in one test would answer in the next, where its absence is
// expected.
class ApiServicesTest : public ::testing::Test {
protected:
    void TearDown() override {
        api_service_hooks() = ApiServiceHooks();
        advanced_operation_hooks() = AdvancedOperationHooks();
        settings_display_hooks() = SettingsDisplayHooks();
    }
};

TEST_F(ApiServicesTest, AbsentServicesFailWithAMessage) {
    int zero = 0, error = 0, out1 = 0, out2 = 0, found = 0, selector[6] = {1, 1, 1, 1, 1, 1};
    double value = 1.0, mass = 0, further[2], centre[3], moments[3], products[3], p[3] = {0, 0, 0};
    ItemList *list = nullptr, *list2 = nullptr, *list3 = nullptr;
    // The lambdas capture by reference, so the loop's reset of error reaches the call made next.
    std::vector<std::function<int()>> calls = {
        [&] { return punch_lists_ref(&zero, &zero, &zero, "", &zero, &zero, &zero, &zero, &list, &list2, &list3,
                                     &error); },
        [&] { return hidden_line_items_ref(&zero, &zero, &list, nullptr, nullptr, nullptr, &zero, &zero, &zero,
                                           &value, &out1, &out2, &error); },
        [&] { return hidden_line_list_ref(&zero, &zero, &list, nullptr, &zero, nullptr, &zero, &value, &out1,
                                          &out2, &error); },
        [&] { return segment_clip_ref(p, p, centre, moments, &error); },
        [&] { return mass_props_calc_ref(&zero, &zero, "", selector, &value, &value, &value, &mass, further, centre,
                                         moments, products, &found, &error); },
    };
    for (size_t k = 0; k < calls.size(); ++k) {
        // A fresh capture per turn, so the count of one line belongs to this call alone.
        OutputCapture capture;
        error = 0;
        EXPECT_EQ(calls[k](), 0) << "call " << k;
        EXPECT_EQ(error, 1) << "call " << k;
        std::vector<std::string> lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u) << "call " << k;
        // rfind with start 0 can match at the front alone, which makes this a prefix test.
        EXPECT_EQ(lines[0].rfind("(E) ", 0), 0u) << lines[0];
    }
    error = 1;
    EXPECT_EQ(inqpro_ref(&zero, &error), 1);  // the empty export is always there
    EXPECT_EQ(error, 0);
}

// A window that shows x in -1..1 of the line (any y and z).
int window_clip(const double p[3], const double d[3], double end1[3], double end2[3]) {
    // With no movement along x the division below would be by zero; the line then lies wholly
    // inside or outside, and inside both ends become the point itself.
    if (d[0] == 0) {
        if (p[0] < -1 || p[0] > 1) return 0;
        for (int k = 0; k < 3; ++k) end1[k] = end2[k] = p[k];
        return 1;
    }
    // The parameters where the line meets x = -1 and x = 1. For p x = -3 and d x = 3.5 they are
    // 2/3.5 and 4/3.5. end1 lies at -1 whichever way d points, so the segment's own order has to
    // come from the wrapper.
    double ta = (-1 - p[0]) / d[0], tb = (1 - p[0]) / d[0];
    for (int k = 0; k < 3; ++k) {
        end1[k] = p[k] + ta * d[k];
        end2[k] = p[k] + tb * d[k];
    }
    return 1;
}

// The hook clips the endless line, and the wrapper must cut the result down to the segment: from
// -3 to 0.5 the line is visible in -1..1, the segment in -1..0.5. From 2 to 3 nothing of the
// visible part is left, which counts as not visible.
TEST_F(ApiServicesTest, SegmentClipKeepsThePartBetweenItsEnds) {
    api_service_hooks().line_clip = window_clip;
    struct Case {
        double start[3], end[3];
        int visible;
        double a, b;  // x of the clipped ends
    } cases[] = {
        {{-3, 2, 0}, {0.5, 2, 0}, 1, -1, 0.5},  // enters the window
        {{0.5, 0, 1}, {-3, 0, 1}, 1, 0.5, -1},  // backwards: the ends keep the segment's order
        {{-0.5, 0, 0}, {0.25, 0, 0}, 1, -0.5, 0.25},  // wholly inside
        {{2, 0, 0}, {3, 0, 0}, 0, 0, 0},              // the line crosses the window, the segment does not
        {{0, 5, 0}, {0, 5, 0}, 1, 0, 0},              // a point inside
    };
    for (const Case &c : cases) {
        // 9 is no expected coordinate, so an end left unwritten shows up.
        double out1[3] = {9, 9, 9}, out2[3] = {9, 9, 9};
        int error = -1;
        EXPECT_EQ(segment_clip_ref(c.start, c.end, out1, out2, &error), c.visible);
        // Nothing visible raises the same flag as an absent hook.
        EXPECT_EQ(error, c.visible ? 0 : 1);
        if (!c.visible) continue;
        EXPECT_DOUBLE_EQ(out1[0], c.a);
        EXPECT_DOUBLE_EQ(out2[0], c.b);
        EXPECT_DOUBLE_EQ(out1[1], c.start[1]);
        EXPECT_DOUBLE_EQ(out2[2], c.start[2]);
    }
}

// Kind, count and the last selector enter the mass with weights of their own, so a swap among them
// shows: 3*100 + 2*10 + 4 + 2*0.5 = 325.
TEST_F(ApiServicesTest, MassPropertiesPassThrough) {
    advanced_operation_hooks().mass_props_calc = [](int kind, int count, const char *, const int selector[6],
                                                    double unit, double density, double, double *mass, double *,
                                                    double centre[3], double *, double *, int *found) {
        *mass = kind * 100 + count * 10 + selector[5] + unit * density;
        centre[2] = 7;
        *found = 1;
        return 1;
    };
    int kind = 3, count = 2, selector[6] = {0, 0, 0, 0, 0, 4}, found = 0, error = 1;
    double unit = 2, density = 0.5, accuracy = 0.01, mass = 0, further[2], centre[3] = {}, moments[3], products[3];
    EXPECT_EQ(mass_props_calc_ref(&kind, &count, "", selector, &unit, &density, &accuracy, &mass, further, centre,
                                  moments, products, &found, &error),
              1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(mass, 325.0);
    EXPECT_EQ(centre[2], 7.0);
}

// What the window-layer hooks were asked.
struct WindowLog {
    std::vector<int> raised;
    int cleared = 0, lines = 0, setting = 0, present = 1, cursor[2] = {0, 0}, dashes = 0;
};
// At namespace scope, because the hook lambdas capture nothing and must still reach it.
WindowLog window_log;

void attach_window_log() {
    // Cleared first, so that a log left by an earlier test does not show.
    window_log = WindowLog();
    SettingsDisplayHooks &h = settings_display_hooks();
    h.windows_present = [] { return window_log.present; };
    h.window_setting_switch = [] { return window_log.setting; };
    h.raise_window = [](int value) { window_log.raised.push_back(value); };
    h.pending_switch_clear = [] { ++window_log.cleared; };
    h.dialogue_lines_set = [](int lines) {
        window_log.lines = lines;
        return 1;
    };
    h.set_cursor_position = [](int x, int y) {
        window_log.cursor[0] = x;
        window_log.cursor[1] = y;
    };
}

TEST_F(ApiServicesTest, WindowSwitchCodes) {
    int value = 7;
    for (int code = 1; code <= 4; ++code) window_switch(&code, &value);  // no window layer: nothing
    EXPECT_EQ(value, 7);

    attach_window_log();
    // The cases form one sequence: the hidden flag carries over from case to case, while value and
    // the log are reset. Code 1 flips the flag (0 to 1, then 1 to 0), code 3 sets it, also when it
    // is set already, and code 2 clears it. Code 4 passes value on as the number of dialogue
    // lines, and code 5 does nothing.
    struct Case {
        int code, value_in, value_out;
        std::vector<int> raised;
        int cleared, lines;
        int hidden;  // the dialogue window's hidden flag after the code
    } cases[] = {
        {1, 7, -1, {-1}, 1, 0, 1}, {1, 7, -1, {-1}, 1, 0, 0}, {3, 7, 0, {0}, 1, 0, 1}, {3, 7, 0, {0}, 1, 0, 1},
        {2, 7, 1, {1}, 1, 0, 0},   {3, 7, 0, {0}, 1, 0, 1},   {4, 30, 30, {}, 0, 30, 1}, {5, 7, 7, {}, 0, 0, 1},
    };
    kernel_flags().dialogue_hidden = 0;
    for (const Case &c : cases) {
        window_log.raised.clear();
        window_log.cleared = window_log.lines = 0;
        value = c.value_in;
        window_switch(&c.code, &value);
        EXPECT_EQ(value, c.value_out) << "code " << c.code;
        EXPECT_EQ(window_log.raised, c.raised) << "code " << c.code;
        EXPECT_EQ(window_log.cleared, c.cleared) << "code " << c.code;
        EXPECT_EQ(window_log.lines, c.lines) << "code " << c.code;
        EXPECT_EQ(kernel_flags().dialogue_hidden, c.hidden) << "code " << c.code;
    }
    // TearDown does not touch this kernel flag, so the test puts it back itself.
    kernel_flags().dialogue_hidden = 0;
    {
        OutputCapture capture;
        int code = 4;
        value = 1;  // one line is too few
        window_switch(&code, &value);
        EXPECT_EQ(capture.lines().size(), 1u);
        // The count is still the 0 set before the last case, so the hook was not called.
        EXPECT_EQ(window_log.lines, 0);
    }
    window_log.setting = 1;  // the setting switch holds the windows as they are
    int code = 1;
    value = 7;
    window_switch(&code, &value);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(window_log.raised.empty());
}

TEST_F(ApiServicesTest, LocatorCursorAndPagedTables) {
    int xmin = 1, xmax = 2, ymin = 3, ymax = 4, error = 0;
    locator_area_set(&xmin, &xmax, &ymin, &ymax, &error);
    EXPECT_EQ(error, 1);  // no window layer keeps an area

    attach_window_log();
    cursor_position_set(40, 50);
    EXPECT_EQ(window_log.cursor[0], 40);
    EXPECT_EQ(window_log.cursor[1], 50);
    // The position hook stays attached; windows_present alone now answers 0, and that is enough to
    // hold the call back.
    window_log.present = 0;
    cursor_position_set(60, 70);  // without windows: nothing
    EXPECT_EQ(window_log.cursor[0], 40);

    {
        OutputCapture capture;
        list_dash_table_paged();
        EXPECT_EQ(capture.lines().size(), 1u);  // the listing is not there
    }
    // The same function asked again now goes through the hook; the counter in the log proves the
    // one call.
    settings_display_hooks().list_dash_table = [] { ++window_log.dashes; };
    list_dash_table_paged();
    EXPECT_EQ(window_log.dashes, 1);
}

}  // namespace
