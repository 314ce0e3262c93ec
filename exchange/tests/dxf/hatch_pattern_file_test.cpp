// The hatch pattern file: the search for a pattern over CR LF and LF line
// ends, the line sets kept and their scaling, the description checks and
// the hook the drawing selects named patterns through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exchange/dxf/hatches/dwg_hatch_mapping.h"
#include "exchange/dxf/hatches/hatch_pattern_file.h"
#include "exchange/tests/dxf/dwg_fixture.h"
#include "kernel/state/pen_word.h"

namespace {

class HatchPatternFile : public DwgLayerTest {
protected:
    void SetUp() override {
        DwgLayerTest::SetUp();
        saved_hooks_ = named_hatch_hooks();
        hatch_patterns_attach();
    }
    void TearDown() override {
        named_hatch_hooks() = saved_hooks_;
        hatch_file_free();
        DwgLayerTest::TearDown();
    }
    // The file with its lines joined by the line end.
    void use(const std::string &end) {
        const char *lines[] = {"*ANSI31, ANSI Iron, Brick, Stone masonry", "45, 0,0, 0,3.175", "*Stripes, t",
                               "0,0,0,0,5, 2,-1,0,-1", "", "*DOTS, dots and ends",
                               "0,0,0,0,1, 0.5,-0.25,0,-0.25", "0,0,0,0,1, 1,-2", "not numbers", "90, 0,0, 0,2",
                               "; a comment ends the pattern", "0,0,0,0,7", "*LAST, the file ends here",
                               "0, 0,0, 0,4"};
        std::string text;
        for (const char *l : lines) text += std::string(l) + end;
        set("DWG_HATCH_FILE", file("pat.pat", text.substr(0, text.size() - end.size())));
        ASSERT_EQ(hatch_file_load(), 1);
    }
    NamedHatchHooks saved_hooks_;
};

const char kStripes[] =
    "NAME=STRIPES, PEN=3, LINETYPE=0, ANGLE=0.000000, SCALE=2.000000, ORIGIN=1.000000,2.000000";

}  // namespace

TEST_F(HatchPatternFile, SelectsStripesOverEitherLineEnd) {
    for (const char *end : {"\r\n", "\n"}) {
        use(end);
        ASSERT_EQ(hatch_pattern_select(kStripes), 1) << (end[0] == '\r' ? "CR LF" : "LF");
        const HatchState &s = hatch_get_state();
        int pen = 0, dash = 0, thickness = 0, word = s.pen_word;
        splpen(&word, &pen, &dash, &thickness);
        EXPECT_EQ(pen, 3);
        EXPECT_EQ(s.scale, 2.0);
        EXPECT_EQ(s.origin[0], 1.0);
        EXPECT_EQ(s.origin[1], 2.0);
        ASSERT_EQ(s.lines.size(), 1u);
        EXPECT_FLOAT_EQ(s.lines[0].delta_y, 10);
        const float dashes[4] = {4, -2, 0.2f, -2.2f};
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(s.lines[0].dash[k], dashes[k]) << k;
        hatch_file_free();
    }
    // HATCH_DRAWING_SCALE multiplies the description's scale.
    use("\n");
    set("HATCH_DRAWING_SCALE", "1.5");
    ASSERT_EQ(hatch_pattern_select(kStripes), 1);
    EXPECT_DOUBLE_EQ(hatch_get_state().scale, 3.0);
    EXPECT_FLOAT_EQ(hatch_get_state().lines[0].delta_y, 15);
}

TEST_F(HatchPatternFile, KeepsDotsStopsAtCommentsAndAtTheEnd) {
    use("\r\n");
    // Dots (dash sums of 0 and below) are kept; a line without numbers is
    // not; the comment ends the pattern before "0,0,0,0,7".
    ASSERT_EQ(hatch_pattern_select("NAME=dots, PEN=1, LINETYPE=0, ANGLE=30, SCALE=1, ORIGIN=0,0"), 1);
    const HatchState &s = hatch_get_state();
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_FLOAT_EQ(s.lines[0].dash[2], 0.1f);
    EXPECT_FLOAT_EQ(s.lines[0].dash[3], -0.35f);
    EXPECT_FLOAT_EQ(s.lines[1].dash[1], -2);
    EXPECT_FLOAT_EQ(s.lines[2].angle, 120);  // 90 turned by the description's 30
    // The last pattern runs to the end of the file; a name the file lacks
    // selects nothing to draw.
    ASSERT_EQ(hatch_pattern_select("NAME=LAST, PEN=1, LINETYPE=0, ANGLE=0, SCALE=1, ORIGIN=0,0"), 1);
    EXPECT_EQ(s.lines.size(), 1u);
    ASSERT_EQ(hatch_pattern_select("NAME=NOSUCH, PEN=1, LINETYPE=0, ANGLE=0, SCALE=1, ORIGIN=0,0"), 1);
    EXPECT_TRUE(s.lines.empty());
    // The drawing's hook selects only patterns that lay lines.
    NamedHatch h;
    ASSERT_NE(named_hatch_hooks().select, nullptr);
    EXPECT_EQ(named_hatch_hooks().select(kStripes, &h), 1);
    EXPECT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(named_hatch_hooks().select("NAME=NOSUCH, PEN=1, LINETYPE=0, ANGLE=0, SCALE=1, ORIGIN=0,0", &h), 0);
}

TEST_F(HatchPatternFile, DescriptionsThatFail) {
    // Without a pattern file a good description still selects (no lines).
    ASSERT_EQ(hatch_file_load(), 0);
    EXPECT_EQ(hatch_pattern_select(kStripes), 1);
    EXPECT_TRUE(hatch_get_state().lines.empty());
    const char *bad[] = {
        "NAME=STRIPES, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1,2",          // no pen
        "NAME=STRIPES, PEN=-1, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1,2",  // pen below 0
        "NAME=STRIPES, PEN=x, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1,2",   // not a number
        "NAME=STRIPES, PEN=3, ANGLE=0, SCALE=2, ORIGIN=1,2",               // no line type
        "NAME=STRIPES, LINETYPE=0, PEN=3",                                  // pen not followed by a comma
        "NAME=, PEN=3, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1,2",          // empty name
        "PEN=3, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1,2",                 // no name
        "NAME=STRIPES, PEN=3, LINETYPE=0, ANGLE=0, SCALE=2, ORIGIN=1",     // origin without y
        "NAME=STRIPES, PEN=3, LINETYPE=0, ANGLE=abc, SCALE=2, ORIGIN=1,2", // bad angle
    };
    for (const char *d : bad) EXPECT_EQ(hatch_pattern_select(d), 0) << d;
    ASSERT_EQ(hatch_pattern_select("NAME=S, PEN=3, LINETYPE=0, ANGLE=0, SCALE=-0.001, ORIGIN=0,0"), 1);
    EXPECT_DOUBLE_EQ(hatch_get_state().scale, 0.01);
    // Blanks inside values are dropped; the name keeps its case.
    ASSERT_EQ(hatch_pattern_select("NAME= Brick , PEN= 1 2, LINETYPE=0, ORIGIN= 1 , 2 "), 1);
    EXPECT_EQ(hatch_get_state().name, "Brick");
    EXPECT_DOUBLE_EQ(hatch_get_state().origin[1], 2.0);
    double v[6] = {0, 0, 7, 8, 0, 0};
    ASSERT_EQ(hatch_parse_parameters("PEN=2, LINETYPE=1, ", v), 1);
    EXPECT_EQ(v[2], 7.0);  // absent angle and scale keep the caller's values
    EXPECT_EQ(v[3], 8.0);
}

TEST_F(HatchPatternFile, TheMappingTableByNameAndByNumber) {
    set("TABHATCH", file("hatch.tab", "ansi31 5 7 1.0 1.0 0.0 0\nANSI31 8 9 2.0 1.0 45.0 0\n"));
    tabhatch_read();
    struct Case {
        const char *name;
        double scale, angle;
        int colour, number;
    };
    const Case cases[] = {
        {"ANSI31", 2, 45, 8, 9},  // scale and angle match the second line
        {"ANSI31", 3, 45, 5, 7},  // no match: the first line of the name
        {"Ansi31", 1, 0, 5, 7},
        {"BRICK", 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int colour = -1, number = -1;
        dwg_hatch_map_by_name(c.name, c.scale, c.angle, &colour, &number);
        EXPECT_EQ(colour, c.colour) << c.name << " " << c.scale;
        EXPECT_EQ(number, c.number) << c.name << " " << c.scale;
    }
    // With HATCH_DRAWING_SCALE 2 the table's scale 1 stands for 2.
    set("HATCH_DRAWING_SCALE", "2");
    int colour = 0, number = 0;
    dwg_hatch_map_by_name("ANSI31", 4, 45, &colour, &number);
    EXPECT_EQ(number, 9);
    std::string name;
    double scale = 0, angle = 0;
    ASSERT_EQ(dwg_hatch_map_by_number(9, &name, &scale, &angle), 1);
    EXPECT_EQ(name, "ANSI31");
    EXPECT_EQ(scale, 4.0);
    EXPECT_EQ(angle, 45.0);
    EXPECT_EQ(dwg_hatch_map_by_number(3, &name, &scale, &angle), 0);
}
