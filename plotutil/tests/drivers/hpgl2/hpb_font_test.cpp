// Fonts and labels of the HP-GL/2 library: the font definition and its
// defaults, labels in them, sizes in a scaled window, number labels, and
// where the pen is after labels written one after the other.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"

namespace {

using HpbFont = HpbFixture;

const std::string kEtx = "\x03";

TEST_F(HpbFont, FontDefinitionAndTheStandardFont) {
    open_plot();
    const struct {
        int set, spacing;
        double width, height;
        int posture, stroke, typeface;
        double slant, direction;
        int origin;
        std::string bytes;
        bool standard;
    } cases[] = {
        {277, 0, 0.2, 0.3, 0, 0, 48, 0, 0, 1, "SD1,277,2,0,5,0,6,0,7,48;SL0LO1", true},
        {277, 0, 0.2, 0.3, 0, 0, 5, 0, 0, 1, "SD1,277,2,0,5,0,6,0,7,5;SL0LO1", false},
        {277, 2, 0, 0, 2, 5, -1, 90, 0, 1, "SD1,277;LO1", true},
        {277, 1, 0, 0, -1, 9999, -1, -30, 0, 1, "SD1,277,2,1,6,9999;SL-0.5774LO1", false},
        {277, -1, 0, 0, 1, -7, -1, 100, 0, 20, "SD1,277,5,1,6,-7;", false},
        {-1, -1, 0, 0, -1, 2, -1, 90, 0, 0, "SD1,0;LO1", false},
        {277, -1, 0, 0, -1, 1, -1, 90, 0, 0, "SD1,277;LO1", true},
        {277, -1, 0, 0, -1, 1, -1, 90, 0, 3, "SD1,277;LO3", false},
    };
    for (const auto &c : cases) {
        hpb_state().standard_font = true;
        clear();
        hpb_select_font(c.set, c.spacing, c.width, c.height, c.posture, c.stroke, c.typeface, c.slant, c.direction,
                        c.origin);
        EXPECT_EQ(sent(), c.bytes) << c.bytes;
        EXPECT_EQ(hpb_state().standard_font, c.standard) << c.bytes;
    }
    EXPECT_EQ(hpb_state().label_origin, 3);
    hpb_select_font(277, 0, 0.2, 0.3, 0, 0, 48, 0, 450, 1);
    EXPECT_FLOAT_EQ(hpb_state().default_width, 0.2f);
    EXPECT_FLOAT_EQ(hpb_state().default_height, 0.3f);
    EXPECT_FLOAT_EQ(hpb_state().default_direction, 0) << "450 degrees leave the direction";
    hpb_select_font(277, 0, 0, 0, 0, 0, 48, 0, -90, 1);
    EXPECT_FLOAT_EQ(hpb_state().default_width, 0.2f) << "no sizes keep the defaults";
    EXPECT_FLOAT_EQ(hpb_state().default_direction, 270);
}

TEST_F(HpbFont, LabelsInTheDefaults) {
    open_plot();
    clear();
    hpb_label(999, 999, "AB");
    hpb_label(999, 999, "C\xc8");
    std::string out = sent();
    EXPECT_EQ(out.substr(0, 5), "DI1,0") << out;
    EXPECT_NE(out.find("SIPE"), std::string::npos) << out;
    EXPECT_NE(out.find(";LBAB" + kEtx + "SIPE"), std::string::npos) << "a bare SI before every label: " << out;
    EXPECT_NE(out.find(";LBC" + kEtx), std::string::npos);

    hpb_select_font(277, 0, 0.2, 0.3, 0, 0, 48, 0, 90, 1);
    clear();
    hpb_label(1, 1, "X");
    hpb_label(2, 1, "Y");
    out = sent();
    EXPECT_EQ(out.find("DI0,1SI0.2000,0.3000PE"), 0u) << out;
    EXPECT_EQ(out.find("SI", out.find("SI") + 1), std::string::npos) << "the size once: " << out;
    EXPECT_EQ(out.find("DI", 2), std::string::npos) << out;
    // A text at angle 999 takes the default direction.
    clear();
    hpb_text(999, 999, 0.5, 0.36, "Q", 999, 1);
    EXPECT_EQ(sent().find("DI0,100"), 0u);
    // A text without a height takes the defaults at every call.
    clear();
    hpb_text(999, 999, 0, 0, "Q", 90, 1);
    hpb_text(999, 999, 0, 0, "Q", 90, 1);
    EXPECT_EQ(sent(), "SI0.2000,0.3000LBQ" + kEtx + "SI0.2000,0.3000LBQ" + kEtx);
    // A label longer than the buffer can still take starts a new block.
    for (int length : {16, 17}) {
        clear();
        hpb_put_string(std::string(50, 'A').c_str());
        hpb_label(1, 1, std::string(size_t(length), 'B').c_str());
        const std::string all = sent();
        ASSERT_FALSE(hpb_pieces().empty());
        EXPECT_EQ(hpb_pieces()[0] == int(all.find("LB")), length == 17) << all.find("LB") << " " << length;
    }
}

TEST_F(HpbFont, SizesInAScaledWindowAreShares) {
    open_plot();
    hpb_begin_plot(-1, -1, 1, 0, 0, 20, 10, 0, -1, 0, 0);
    clear();
    hpb_text(1, 1, 0.5, 0.36, "A", 0, 1);
    std::string out = sent();
    EXPECT_NE(out.find("SR1.2500,5"), std::string::npos) << out;  // 0.36/0.0144/20, 0.5*100/10
    clear();
    hpb_text(999, 999, 0.5, 0.5, "\x02", 0, -1);
    EXPECT_NE(sent().find("SR2.5000,5"), std::string::npos);
    clear();
    hpb_number(999, 999, 0.2, 7, 0, -1);
    EXPECT_NE(sent().find("SR0.6944,2LB7"), std::string::npos);
    clear();
    hpb_text(999, 999, 0, 0, "A", 0, 1);
    EXPECT_EQ(sent(), "SRLBA" + kEtx);
    hpb_select_font(277, 0, 2, 1, 0, 0, 48, 0, 0, 1);
    clear();
    hpb_label(999, 999, "A");
    EXPECT_EQ(sent().find("SR10,10PE"), 0u) << "2 of 20 across, 1 of 10 up";
    // Without a window the drawing scale enlarges the sizes.
    hpb_begin_plot(-1);
    hpb_set_scale(2);
    clear();
    hpb_number(999, 999, 0.5, 7, 0, -1);
    EXPECT_NE(sent().find("SI0.6944,1LB7"), std::string::npos);
}

TEST_F(HpbFont, WhereThePenIsAfterLabels) {
    open_plot();
    float x = -1, y = -1, scale = 0;
    clear();
    hpb_where(&x, &y, &scale);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(sent(), "PE<=" + bytes_of({0xBF, 0xBF})) << "right after the start the pen goes to the origin";
    // A label at a point, then more at the pen: the advance adds up.
    hpb_text(1, 1, 0.5, 0.36, "ABC", 0, 3);
    hpb_where(&x, &y, &scale);
    EXPECT_FLOAT_EQ(x, 2.125f);  // 3 characters of 0.36 / 1.44, 1.5 apart
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(scale, 1);
    hpb_text(999, 999, 0.5, 0.36, "DE", 0, 2);
    hpb_number(999, 999, 0.72, 5, 0, -1);
    hpb_where(&x, &y, &scale);
    EXPECT_FLOAT_EQ(x, 1 + 1.125f + 0.75f + 0.75f);
    // Upward labels advance upward; a symbol at the pen adds its width.
    hpb_text(1, 1, 0.5, 0.36, "AB", 90, 2);
    hpb_where(&x, &y, &scale);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_FLOAT_EQ(y, 1.75f);
    hpb_select_font(277, 0, 0.2, 0.3, 0, 0, 48, 0, 90, 1);
    hpb_text(999, 999, 0.5, 0.4, "\x02", 90, -1);
    hpb_where(&x, &y, &scale);
    EXPECT_FLOAT_EQ(y, 1.75f + 0.6f);
    // A move since gives the move's point; a scale divides.
    hpb_plot_to(3, 4, 3);
    hpb_set_scale(2);
    hpb_where(&x, &y, &scale);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_FLOAT_EQ(scale, 2);
    // In another font the advance is not known: back to the origin.
    hpb_set_scale(1);
    hpb_text(1, 1, 0.5, 0.36, "ABC", 0, 3);
    hpb_select_font(277, 0, 0, 0, 0, 0, 5, 0, 0, 1);
    hpb_where(&x, &y, &scale);
    EXPECT_EQ(x, 0);
    // A label in the font's defaults is not counted: the advance of the
    // labels before it no longer tells where the pen is.
    hpb_begin_plot(-1);
    hpb_select_font(277, 0, 0.2, 0.3, 0, 0, 48, 0, 0, 1);
    ASSERT_TRUE(hpb_state().standard_font);
    hpb_text(1, 1, 0.5, 0.36, "ABC", 0, 3);
    hpb_label(4, 4, "XY");
    hpb_number(999, 999, 0.5, 7, 0, -1);
    x = y = -1;
    hpb_where(&x, &y, &scale);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // A circle ends the run of labels.
    hpb_begin_plot(-1);
    hpb_text(1, 1, 0.5, 0.36, "ABC", 0, 3);
    hpb_circle(2, 2, 1, 5);
    EXPECT_FALSE(hpb_state().text_continues);
}

}  // namespace
