// The device operations and the plot frame, through a recording driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "plotutil/tests/device/device_fixture.h"

namespace {

// Replaces the driver routines of a family with recorders that append one short text per call,
// then runs the device operations and compares the list. The recorders capture nothing and share
// this vector, so a test clears it before the step it wants to examine. The use() helper selects
// the family, installs the recorders, sets up a model and drops whatever the setup itself sent.
// Checks cover both the calls sent and the device state, because several operations change one
// without the other.
std::vector<std::string> calls;

// %g drops trailing zeros, so 10 is recorded as "10" and not as the "10.000000" that
// std::to_string would give for a float.
std::string f(float v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", double(v));
    return t;
}

void record_all(int family) {
    // This is a reference to the family's own table, so the assignments install the recorders
    // directly; the fixture's TearDown resets the tables.
    DriverRoutines &r = driver_routines(family);
    r.plot_to = [](float x, float y, int code) { calls.push_back("plot " + f(x) + " " + f(y) + " " + std::to_string(code)); };
    r.begin_plot = [](int, int, int) { calls.push_back("begin"); };
    r.select_pen = [](int pen) { calls.push_back("pen " + std::to_string(pen)); };
    r.set_line_type = [](int kind, const float *, int n) {
        calls.push_back("line " + std::to_string(kind) + " " + std::to_string(n));
    };
    r.circle = [](float, float, float radius, float) { calls.push_back("circle " + f(radius)); };
    r.set_curve_mode = [](int index, int) { calls.push_back("curve " + std::to_string(index)); };
    r.send_instruction = [](int, const char *mnemonic, const int *values, const float *, int count, int) {
        std::string c = mnemonic;
        // The integer list may be null, and then the mnemonic is recorded alone. Real-valued
        // parameters are not recorded at all.
        for (int i = 0; i < count && values; ++i) c += " " + std::to_string(values[i]);
        calls.push_back(c);
    };
    r.text = [](float, float, float, float, const char *text, float, int n) {
        // The text is taken by its length, not up to a null.
        calls.push_back("text " + std::string(text, size_t(n)));
    };
    r.set_text_shape = [](float, float) { calls.push_back("shape"); };
    r.select_font = [](float font) { calls.push_back("font " + f(font)); };
    r.select_media = [](int copies) { calls.push_back("media " + std::to_string(copies)); };
    r.flush = [] { calls.push_back("flush"); };
    r.hpgl_initialise = [](int, int, float, char, float x, float y) { calls.push_back("init " + f(x) + " " + f(y)); };
    r.hpb_init = [] { calls.push_back("init"); };
    // The colour routines are filled in but record nothing: an empty slot would print a message,
    // and a recorded call would upset the exact lists expected below.
    r.pen_colour_index = [](int, int) {};
    r.pen_colour = [](int, int, int, int) {};
}

class DeviceOps : public DeviceFixture {
protected:
    // Neither the settings nor the device state are reset here, so a second use() in one test
    // starts from what the first part left, apart from what the setup changes.
    void use(int family, const char *model) {
        plot_settings().driver_family = family;
        calls.clear();
        record_all(family);
        int status = 0;
        driver_banner_reset(family, &status);
        device_model_setup(model, int(std::string(model).size()), nullptr, 0, &status);
        ASSERT_EQ(status, 0);
        // The setup may call the driver too, so the list is emptied again and tests see just their
        // own calls.
        calls.clear();
    }
};

TEST_F(DeviceOps, PenCodes) {
    use(kFamilyDuz, "1234");
    device_state().current_pen = 3;
    // 9999 goes to the driver unchanged, and the line type 2 passed with it is ignored.
    dev_set_pen_attributes(9999, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"pen 9999"})) << "re-select: one call, no line type";
    calls.clear();
    // Pen 257 reaches the driver as pen 1, which is 256 less.
    dev_set_pen_attributes(257, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pen 1", "line 0 0"}));
    calls.clear();
    dev_set_pen_attributes(257, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"line 0 0"})) << "the same pen again: only the line type";
    calls.clear();
    dev_set_pen_attributes(-1, 0);
    EXPECT_EQ(calls.front(), "pen -1") << "the sign is kept";
    use(kFamilyHpgl, "7550");
    dev_set_pen_attributes(5, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"pen 5"})) << "HP line types are not set here";
}

TEST_F(DeviceOps, DaroCircleChordIndexAndSmallCircles) {
    use(kFamilyDaro, "5912");
    // The curve index grows with the radius, from 0 at 0.01 to 9 at 50, and is sent before the
    // circle itself. The radius of 50 comes last because a later check needs the position it
    // leaves.
    const struct {
        float radius;
        const char *curve;
    } cases[] = {{1.0f, "curve 5"}, {0.01f, "curve 0"}, {50.0f, "curve 9"}};
    for (const auto &c : cases) {
        calls.clear();
        dev_circle(0, 0, c.radius);
        ASSERT_EQ(calls.size(), 2u) << c.radius;
        EXPECT_EQ(calls[0], c.curve) << c.radius;
    }
    calls.clear();
    // The step of this model is 0.00125, so 0.001 is less than one step. The pen position is left
    // alone as well, still 0 + 50 from the circle before.
    dev_circle(0, 0, 0.001f);
    EXPECT_TRUE(calls.empty()) << "a radius below the device step draws nothing";
    EXPECT_FLOAT_EQ(device_state().last_position[0], 50.0f) << "the last circle left the pen at x + r";
}

TEST_F(DeviceOps, TextControlCharactersAndTinyDaroText) {
    use(kFamilyHpgl, "7550");
    // The text is a writable array. On kFamilyHpgl the tab goes out as a blank, while kFamilyDuz
    // below passes it through.
    char text[] = "a\tb";
    float angle = 90;
    const float at[2] = {1, 1};
    dev_text(at, 0.5f, 0.4f, &angle, text, 3);
    EXPECT_EQ(calls.back(), "text a b");
    EXPECT_NEAR(angle, 1.5708f, 1e-4) << "the angle comes back in radians";
    use(kFamilyDuz, "1234");
    char duz[] = "a\tb";
    // The previous call turned the angle into radians in place, so it is set again before it is
    // reused.
    angle = 0;
    dev_text(at, 0.5f, 0.4f, &angle, duz, 3);
    EXPECT_EQ(calls.back(), "text a\tb");
    use(kFamilyDaro, "5912");
    // A position of 7 differs from the text's x of 1, so it would show if the skipped text still
    // moved the pen.
    device_state().last_position[0] = 7;
    char daro[] = "abc";
    dev_text(at, 0.004f, 0.4f, &angle, daro, 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(device_state().last_position[0], 7);
}

TEST_F(DeviceOps, HpglFonts) {
    use(kFamilyHpgl, "7550");
    // CA names the alternate character set and SA switches to it; font 0 needs just SS, which
    // returns to the standard set. Fonts 5 and 29 are sent as set 0, whereas 9 and 30 keep their
    // numbers.
    const struct {
        int font;
        std::vector<std::string> sent;
    } cases[] = {{5, {"CA 0", "SA"}}, {9, {"CA 9", "SA"}}, {29, {"CA 0", "SA"}}, {30, {"CA 30", "SA"}}, {0, {"SS"}}};
    for (const auto &c : cases) {
        calls.clear();
        dev_select_font(c.font);
        EXPECT_EQ(calls, c.sent) << c.font;
    }
    calls.clear();
    dev_select_font(12);
    dev_select_font(12);
    EXPECT_EQ(calls.size(), 4u) << "font 12 is sent twice: the current font is then 0";
}

TEST_F(DeviceOps, CopiesAndOrigins) {
    use(kFamilyDaro, "5912");
    // Each end of plot asks for one copy fewer than the count and lowers it: 3 sends "media 2",
    // the next end brings the count to 1, and the third sends no repeat.
    device_state().copies = 3;
    dev_end_plot();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "media 2"), calls.end());
    dev_end_plot();
    EXPECT_EQ(device_state().copies, 1);
    calls.clear();
    dev_end_plot();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "media 0"), calls.end()) << "no repeat at 1";

    use(kFamilyHpgl, "7475");
    // Here the device repeats the plot by itself: one RP with 3 - 1 = 2 goes out after the closing
    // move, and the count stays 3.
    device_state().copies = 3;
    dev_end_plot();
    EXPECT_EQ(calls, (std::vector<std::string>{"plot 0 0 999", "RP 2"}));
    EXPECT_EQ(device_state().copies, 3);
    calls.clear();
    dev_begin_plot_page(42.0f, 29.7f);
    EXPECT_EQ(calls.front(), "init 0 0");

    use(kFamilyHpgl, "7550");
    dev_begin_plot_page(42.0f, 29.7f);
    // The values equal half the page less the margins the model test lists for a 7550, at 400
    // steps per centimetre: (42 - 2.8) / 2 * 400 = 7840 and (29.7 - 2.6) / 2 * 400 = 5420. They
    // are negative, as for an origin in the middle of the page.
    EXPECT_EQ(calls.front(), "init -7840 -5420");
}

TEST_F(DeviceOps, DeferredPlotsChainAndPagesWaitOffline) {
    use(kFamilyHpgl, "7550");
    // The flag is set before the first page begins. The plot then ends with code -3, a new origin,
    // instead of the closing 999 seen above.
    plot_settings().deferred = true;
    dev_begin_plot_page(42.0f, 29.7f);
    dev_end_plot();
    EXPECT_EQ(calls.back(), "plot 0 0 -3");
    calls.clear();
    // The move to 10 is merely remembered and is sent when the next plot begins.
    dev_new_page(10, 0);
    EXPECT_TRUE(calls.empty()) << "offline: nothing moves at once";
    dev_begin_plot_page(42.0f, 29.7f);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string &c) { return c.compare(0, 4, "init") == 0; }), 0)
        << "deferred: no second initialisation";
    EXPECT_EQ(calls.back(), "plot 10 0 -3") << "the next plot starts at the page position";
}

TEST_F(DeviceOps, AnEmptyDriverSlotSaysWhichFamily) {
    // No recorders are installed, so the slots are as empty as the fixture's SetUp left them. The
    // second call must stay silent, and comparing the whole output proves that it does.
    plot_settings().driver_family = kFamilyHpgl2;
    capture();
    dev_plot(1, 1, 2);
    dev_plot(2, 2, 2);
    const std::string out = messages();
    EXPECT_EQ(out, " (E) The HP-GL/2 driver has no plot_to routine yet \n") << "once until the next plot start";
}

}  // namespace
