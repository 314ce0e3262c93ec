// The current attributes of new items, pen words, and the justification and
// occurrence texts.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "kernel/containers/bits.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "program_messages.h"

namespace {

// Checks the current attributes, the packing of pen words and the parsers for justification and
// occurrence texts. The attributes live in one shared record, so a value set in a test stays for
// its later lines; the fixture restores the defaults before and after each test. It also empties
// the pen hook, so that a later test does not call the function set here. Pen words link the two
// sides: forpen builds one, and set_current_pen_word spreads it over the record.
class CurrentAttributesTest : public ProgramMessages {
protected:
    void SetUp() override {
        ProgramMessages::SetUp();
        current_attributes() = CurrentAttributes();
    }
    void TearDown() override {
        current_attributes() = CurrentAttributes();
        kernel_hooks().current_pen_changed = nullptr;
        ProgramMessages::TearDown();
    }
};

TEST_F(CurrentAttributesTest, ThicknessAndFontAreStoredOneLess) {
    int three = 3, one = 1, five = 5, got = -1;
    set_current_thickness(&three);
    get_current_thickness(&got);
    EXPECT_EQ(got, 2);
    // Set by the thickness of 3 above 1, and it stays set when the thickness goes back to 1.
    EXPECT_EQ(current_attributes().thick_lines, 1);
    set_current_thickness(&one);
    get_current_thickness(&got);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(current_attributes().thick_lines, 1);  // not lowered again
    set_current_font(&five);
    get_current_font(&got);
    EXPECT_EQ(got, 4);
    // Pen and dash are stored as given, without the one taken off thickness and font.
    int pen = 7, dash = 2;
    set_current_pen(&pen);
    set_current_dash(&dash);
    get_current_colour(&got);
    EXPECT_EQ(got, 7);
    get_current_dash(&got);
    EXPECT_EQ(got, 2);
    int negative = -3, mask = 12;
    set_default_occurrence(&mask);
    set_default_occurrence(&negative);  // ignored
    get_default_occurrence(&got);
    EXPECT_EQ(got, 12);
}

TEST_F(CurrentAttributesTest, ApproximationIsEvenFromFourTo256) {
    // Odd numbers go down to the next even one (7 to 6, 255 to 254), while anything outside 4 to
    // 256 becomes 254 and not the nearer bound: 3 gives 254, not 4.
    struct Case {
        int n, want;
    } cases[] = {{7, 6}, {4, 4}, {256, 256}, {255, 254}, {3, 254}, {257, 254}, {-8, 254}};
    for (const Case &c : cases) {
        set_current_approximation(&c.n);
        int got = -1;
        EXPECT_EQ(get_current_approximation(&got), c.want) << c.n;
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(CurrentAttributesTest, PenWordsPackAndUnpack) {
    // The low four bits of pen, dash and thickness sit side by side under the bit 32768: 10, 2 and
    // 3 give 32768 + 10 + 32 + 768 = 33578. Their upper four bits go above bit 15, so three times
    // 255 gives 0x0FFF8FFF. A negative pen makes the whole word -1, whatever the dash and
    // thickness.
    struct Case {
        int pen, dash, thickness, word;
    } cases[] = {{1, 0, 0, 32769}, {255, 255, 255, 268406783}, {0, 0, 0, 32768}, {-5, 3, 3, -1},
                 {10, 2, 3, 32768 + 10 + 2 * 16 + 3 * 256}};
    for (const Case &c : cases) {
        int word = 0;
        EXPECT_EQ(*forpen(&word, &c.pen, &c.dash, &c.thickness), c.word);
        int p = -1, d = -1, t = -1;
        splpen(&word, &p, &d, &t);
        // The word -1 unpacks to three zeros, so the dash and thickness given with a negative pen
        // are lost.
        EXPECT_EQ(p, c.pen < 0 ? 0 : c.pen);
        EXPECT_EQ(d, c.pen < 0 ? 0 : c.dash);
        EXPECT_EQ(t, c.pen < 0 ? 0 : c.thickness);
    }
    // A pen keeps eight bits: 300 - 256 = 44, so both words are the same.
    int w300, w44, p300 = 300, p44 = 44, zero = 0;
    EXPECT_EQ(*forpen(&w300, &p300, &zero, &zero), *forpen(&w44, &p44, &zero, &zero));

    // The current pen word, and a pen word made current.
    static int seen;
    // The hook is a plain function pointer, so the lambda can capture nothing and reports through
    // a static, which is cleared here in case the test runs again in the same process.
    seen = 0;
    kernel_hooks().current_pen_changed = [](int pen) { seen = pen; };
    // Pen 200 and dash 17 need more than four bits, so the upper parts of the word are used too.
    int word, pen = 200, dash = 17, thickness = 4;
    forpen(&word, &pen, &dash, &thickness);
    set_current_pen_word(&word);
    EXPECT_EQ(seen, 200);
    int got = 0;
    get_current_colour(&got);
    EXPECT_EQ(got, 200);
    get_current_thickness(&got);
    // The word carries the stored form, so 4 stays 4; set_current_thickness would have made it 3.
    EXPECT_EQ(got, 4);
    get_current_pen_word(&got);
    EXPECT_EQ(got, word);
}

TEST_F(CurrentAttributesTest, JustificationCodes) {
    struct Case {
        const char *text;
        int code;
    } cases[] = {{"", 0},       {"L", 1},     {"r", 2},     {"TL", 5},     {"BR", 10},   {"b l", 9},
                 {"M", 0},      {"MM", 0},    {"ML", 1},    {"I", 12},     {"IL", 13},   {"LR", -1000},
                 {"TB", -1000}, {"IT", -1000}, {"BI", -1000}, {"LL", -1000}, {"MMM", -1000}, {"X", -1000},
                 {"L1", -1000}};
    for (const Case &c : cases) EXPECT_EQ(parse_justification_code(c.text), c.code) << '"' << c.text << '"';
}

TEST_F(CurrentAttributesTest, OccurrenceMasks) {
    // The mask is the view mask the drawing tests: one bit per view kind.
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Both comma and plus add a view and minus takes one away, so "-2" alone leaves an empty mask,
    // which is valid and not an error. Numbers are read whole: "ALL-1-10" removes views 1 and 10.
    struct Case {
        const char *text;
        std::vector<int> views;
    } cases[] = {{"ALL", all},   {"all", all},       {"1", {1}},         {"10", {10}},
                 {"1,3", {1, 3}}, {"2+5", {2, 5}},    {"-2", {}},         {" 3 , 4 ", {3, 4}},
                 {"ALL-4", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}}, {"ALL-1-10", {2, 3, 4, 5, 6, 7, 8, 9, 11, 12}}};
    OutputCapture out;
    for (const Case &c : cases) {
        const int mask = parse_occurrence_mask(c.text);
        // Goes past the twelve views on both sides, so a stray bit at 0 or at 13 to 16 is caught.
        for (int kind = 0; kind <= 16; ++kind) {
            const bool wanted = std::find(c.views.begin(), c.views.end(), kind) != c.views.end();
            EXPECT_EQ(ibtest(&mask, kind), wanted ? 1 : 0) << '"' << c.text << "\" view " << kind;
        }
    }
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(get_iferr(), 0);

    char invalid[96];
    // The wording is fetched from the messages, so the test does not depend on it.
    get_message_text_by_value(1, 4, invalid);
    std::vector<std::string> want;
    // "11" is refused on its own although ALL includes view 11. Each bad text gives -1 and one
    // line ending in that text.
    for (const char *bad : {"", "11", "0", "X", "1-", "+", "3;4", "123"}) {
        EXPECT_EQ(parse_occurrence_mask(bad), -1) << '"' << bad << '"';
        want.push_back(std::string(invalid) + " " + bad);
    }
    EXPECT_EQ(out.lines(), want);
    // Still 1 after eight errors: it is a flag and not a count.
    EXPECT_EQ(get_iferr(), 1);
}

}  // namespace
