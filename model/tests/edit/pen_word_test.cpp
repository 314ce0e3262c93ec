// Pen words: forpen and splpen on the values the pen word is defined by, and
// the further forms (flags, inquiry form, byte form, old 12-bit form).
#include "model/edit/pen_word_forms.h"

#include "model/tests/model_fixture.h"

namespace {

TEST(PenWordTest, PackAndUnpack) {
    struct Case {
        // A packed word splits every value into two nibbles. The low ones go to bits 0, 4 and 8
        // for pen, dash and thickness, the high ones to bits 16, 20 and 24, and bit 15 marks the
        // word as packed. For pen 17, 0x11, this sets bit 0 and bit 16. A negative pen gives -1
        // for the whole word.
        int pen, dash, thickness, word;
    } cases[] = {
        {1, 0, 0, 32769},
        {255, 255, 255, 268406783},
        {0, 0, 0, 32768},
        {-5, 3, 4, -1},
        {300, 0, 0, (2 << 16) | 0x8000 | 12},  // 300 keeps its low byte, 44
        {17, 33, 65, (4 << 24) | (2 << 20) | (1 << 16) | 0x8000 | (1 << 8) | (1 << 4) | 1},
    };
    for (const Case &c : cases) {
        int word = 0;
        EXPECT_EQ(forpen(&word, &c.pen, &c.dash, &c.thickness), &word);
        EXPECT_EQ(word, c.word) << c.pen << " " << c.dash << " " << c.thickness;
    }
    int pen300 = 300, pen44 = 44, zero = 0, a = 0, b = 0;
    EXPECT_EQ(*forpen(&a, &pen300, &zero, &zero), *forpen(&b, &pen44, &zero, &zero));

    int words[] = {32769, 268406783, -1, 0, 32768};
    int expected[][3] = {{1, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (size_t k = 0; k < 5; ++k) {
        // The -9 shows that splpen writes all three outputs even for -1 and 0, which both read
        // back as zeros.
        int pen = -9, dash = -9, thickness = -9;
        splpen(&words[k], &pen, &dash, &thickness);
        EXPECT_EQ(pen, expected[k][0]);
        EXPECT_EQ(dash, expected[k][1]);
        EXPECT_EQ(thickness, expected[k][2]);
    }
}

TEST(PenWordTest, FlagsAndOtherForms) {
    int pen = 3, dash = 2, thickness = 1, one = 1, word = 0;
    // The three flags travel in the same word, yet splpen must return the bare values. The split
    // form returns them apart, with a cleaned word that also lacks the 32768 mark.
    pen_word_pack_flags(&word, pen, dash, thickness, one, one, one);
    int p = 0, d = 0, t = 0;
    splpen(&word, &p, &d, &t);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(t, 1);
    int cleaned = 0, pf = 0, df = 0, tf = 0, plain = 0;
    pen_word_split_flags(&word, &cleaned, &p, &d, &t, &pf, &df, &tf);
    EXPECT_EQ(pf + df + tf, 3);
    EXPECT_EQ(cleaned, *forpen(&plain, &pen, &dash, &thickness) - 32768);

    int marked = 32769, unmarked = 1;
    pen_word_clear_mark(&marked);
    pen_word_clear_mark(&unmarked);
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(unmarked, 1);

    int ten = 10, bytes = 0;
    forpen(&bytes, &ten, &dash, &thickness);
    pen_word_to_bytes(&bytes);
    EXPECT_EQ(bytes, 10 + 2 * 256 + 1 * 65536);

    // The old form has one nibble per value and no mark: 0x0123 is pen 3, dash 2, thickness 1.
    // Normalising repacks it, but leaves marked words and -1 alone.
    EXPECT_EQ(pen_word_is_packed(0x0123), 0);
    EXPECT_EQ(pen_word_is_packed(-1), 1);
    int three = 3, two = 2;
    EXPECT_EQ(pen_word_normalise(0x0123), *forpen(&plain, &three, &two, &one));
    EXPECT_EQ(pen_word_normalise(32769), 32769);
    EXPECT_EQ(pen_word_normalise(-1), -1);
}

class LinePenTest : public ModelTest {};

TEST_F(LinePenTest, LineDrawnWithItsColourWord) {
    double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    int pen = 4, dash = 6, thickness = 2, stored = 0, id = 0, seven = 7, zero = 0, expected = 0;
    forpen(&stored, &pen, &dash, &thickness);
    // Colours 0 and 256 keep the line's own pen word. Any dash and thickness are dropped for 7,
    // which becomes the pen of a fresh word.
    for (int colour : {0, 256, 7}) {
        ASSERT_EQ(build_line_item(1, stored, colour, p, d, &id), 1);
        int word = 0;
        line_draw_pen_word(get_last_item(), &word);
        EXPECT_EQ(word, colour == 7 ? *forpen(&expected, &seven, &zero, &zero) : stored) << colour;
    }
}

}  // namespace
