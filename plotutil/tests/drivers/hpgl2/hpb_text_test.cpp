// Labels and symbols of the HP-GL/2 driver: direction and size sent only
// on a change, the symbol characters once per plot, the keep-position
// value and the characters a label may carry.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"

namespace {

using HpbText = HpbFixture;

const std::string kEtx = "\x03";

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    // The search goes on one character after each hit, so overlapping occurrences would count as
    // well; for the two-letter "DL" that makes no difference.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(HpbText, DirectionAndSizeOnlyWhenTheyChange) {
    open_plot();
    // The rows depend on their order, as each starts from the direction and size the one before
    // left. A label's width is divided by 1.44: 0.36 gives 0.2500. Height 0 sends SI without
    // values, so the next 0.5 has to be sent again although it was used earlier.
    const struct {
        double angle, height;
        std::string bytes;
    } steps[] = {
        {0, 0.5, "DI100,0SI0.2500,0.5000LBAB" + kEtx},
        {0, 0.5, "LBAB" + kEtx},
        {90, 0.5, "DI0,100LBAB" + kEtx},
        {450, 0.5, "DI100,0LBAB" + kEtx},
        {360, 0.5, "DI100,0LBAB" + kEtx},
        {0, 0, "SILBAB" + kEtx},
        {0, 0.5, "SI0.2500,0.5000LBAB" + kEtx},
    };
    for (const auto &s : steps) {
        clear();
        // The coordinate 999 means the label starts where the pen is, which is why no row expects
        // an encoded move.
        hpb_text(999, 999, s.height, 0.36, "AB", s.angle, 2);
        EXPECT_EQ(sent(), s.bytes) << s.angle << " " << s.height;
    }
    hpb_text(999, 999, 0.5, 0.36, "AB", -90, 2);
    EXPECT_FLOAT_EQ(hpb_state().direction, 270);
}

TEST_F(HpbText, LabelsKeepOnlyPrintableCharacters) {
    open_plot();
    // The count of 5 covers characters read, not sent: the tab passes and the byte 0xC8 is
    // dropped. The literal is split because the hex escape would otherwise swallow the "c".
    hpb_text(999, 999, 0.5, 0.36, "a\tb\xc8" "c", 0, 5);
    const std::string out = sent();
    EXPECT_EQ(out.substr(out.find("LB")), "LBa\tbc" + kEtx);
    clear();
    hpb_text(999, 999, 0.5, 0.36, "Q", 0, 0);
    EXPECT_EQ(sent(), "LBQ" + kEtx) << "a count of 0 takes one character";
}

TEST_F(HpbText, SymbolsAreDownloadedOncePerPlot) {
    open_plot();
    const char twelve[] = {12, 0};
    // With a negative count the first character is a symbol code and not text. Symbol 12 is
    // printed as X from the downloaded set, which SA selects; SS then returns to the standard set
    // so that ordinary labels are unaffected.
    hpb_text(999, 999, 0.5, 0.36, twelve, 0, -1);
    const std::string first = sent();
    EXPECT_EQ(count_of(first, "DL"), 30u);
    EXPECT_EQ(first.find("DL65,16,16,16,32,0,32"), first.find("DL")) << "the marks come first";
    EXPECT_NE(first.find("DL75,16,16,32,32,24,24,8,24,0,32,8,24,8,8,0,0,8,8,24,8,32,0,24,8,24,24DL76"),
              std::string::npos);
    EXPECT_NE(first.find("DL90,0,0,0,16,-14,-8,14,-8,0,16,-128,-14,8,0,-16,14,8,-14,8SASI0.3600,0.5000LBX" + kEtx +
                         "SS"),
              std::string::npos)
        << "the set ends with character 90, before SA; a symbol's width is not narrowed";
    EXPECT_LT(first.find("DL"), first.find("SA"));
    clear();
    const char twenty[] = {20, 0};
    hpb_text(999, 999, 0.5, 0.36, twenty, 0, -1);
    EXPECT_EQ(sent(), "SALB0" + kEtx + "SS") << "no second download; 20 is no symbol and gives 0";
    // Code -999 ends the plot, and the record that the symbols were sent must go with it, because
    // the next plot cannot count on them still being in the device.
    hpb_plot_to(0, 0, -999);
    clear();
    hpb_text(999, 999, 0.5, 0.36, twelve, 0, -1);
    EXPECT_EQ(count_of(sent(), "DL"), 30u) << "a new plot downloads again";
}

TEST_F(HpbText, SymbolsAtAPointAndTheLineToThem) {
    open_plot();
    const char one[] = {1, 0};
    hpb_text(1, 1, 0.5, 0.36, one, 0, -2);
    std::string out = sent();
    EXPECT_EQ(out.substr(0, 3), "PE=") << "count -2 draws to the point";
    // The value 400 is doubled to 800 for its sign bit and split into 12 * 64 + 32. The low digit
    // is 63 + 32 = 0x5F and the last one 191 + 12 = 0xCB, once for x and once for y.
    EXPECT_EQ(out.substr(out.size() - 8), "PE<=" + bytes_of({0x5F, 0xCB, 0x5F, 0xCB}))
        << "the pen goes back to the centre as an absolute point";
    clear();
    hpb_text(1, 1, 0.5, 0.36, one, 0, -1);
    out = sent();
    EXPECT_EQ(out.substr(0, 4), "<" + bytes_of({0xBF, 0xBF}) + ";") << "count -1 moves there, in the open PE";
}

TEST_F(HpbText, AShortLabelIsNotSplitAcrossPieces) {
    open_plot();
    // This first label sends direction and size, so the second consists of LB, its ten characters
    // and the terminator alone.
    hpb_text(999, 999, 0.5, 0.36, "AB", 0, 2);
    clear();
    for (int i = 0; i < 70; ++i) hpb_put_char('x');
    hpb_text(999, 999, 0.5, 0.36, "0123456789", 0, 10);
    EXPECT_EQ(hpb_pieces(), std::vector<int>{70}) << "the buffer went out before LB";
    EXPECT_EQ(sent().substr(70), "LB0123456789" + kEtx);
}

}  // namespace

namespace {

TEST(HpbNumber, DigitsByDecimals) {
    // Zero decimals keep the point, -1 gives a rounded integer, and each step below that drops one
    // more digit: 1234.5 with -3 becomes 12. Rounding may carry, as 0.999 to 1.00, and -0.2
    // rounded to zero loses its sign.
    const struct {
        double v;
        int d;
        const char *text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {3.14159, 0, "3."},   {3.14159, -1, "3"}, {3.14159, -2, "0"},
        {3.14159, 7, "3.14159"}, {0.999, 2, "1.00"}, {-2.5, 1, "-2.5"},  {1234.5, -3, "12"},
        {-3.6, -1, "-4"},     {0.05, 1, "0.1"},     {-0.2, -1, "0"},
    };
    for (const auto &c : cases) EXPECT_EQ(hpb_number_text(c.v, c.d), c.text) << c.v << " " << c.d;
}

}  // namespace

TEST_F(HpbText, ANumberLabelAndWhereThePenIs) {
    open_plot();
    hpb_number(1, 1, 0.5, 3.14159, 0, 2);
    const std::string out = sent();
    const size_t lb = out.find("LB3.14\x03");
    ASSERT_NE(lb, std::string::npos) << out;
    EXPECT_NE(out.find("SI0.3472,0.5000"), std::string::npos) << out;
    EXPECT_EQ(out.find("SI", out.find("SI") + 1), std::string::npos) << "the size once";
    clear();
    hpb_number(999, 999, 0.5, 7, 0, -1);
    EXPECT_EQ(sent(), "LB7\x03") << "at the pen, the size and direction kept";
    // The starting values differ from all the expected results, so a query that left one of them
    // unwritten would fail.
    float x = 5, y = 5, scale = 0;
    clear();
    hpb_where(&x, &y, &scale);
    // Past "3.14" and "7": 5 characters of 0.5 / 1.44, 1.5 apart.
    EXPECT_FLOAT_EQ(x, 1 + 5 * 0.5f / 1.44f * 1.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(sent(), "") << "the labels tell where the pen is";
    hpb_plot_to(2, 1, 2);
    hpb_where(&x, &y, &scale);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 1);
    // A number after 61 waiting bytes starts a new block; after 60 not.
    for (int waiting : {60, 61}) {
        clear();
        // A height of 0 adds the two bytes of "SI", which is why the string is two shorter than
        // the count wanted.
        hpb_put_string(std::string(size_t(waiting) - 2, 'A').c_str());  // with "SI" below, 60 or 61
        hpb_number(999, 999, 0, 1, 0, -1);
        EXPECT_EQ(hpb_pieces().empty(), waiting == 60) << waiting;
    }
}
