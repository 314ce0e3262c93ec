// The ".dig" set-up file: the words of a full set-up written and read back,
// the word places that pin the layout, a file without its registration,
// and damaged files refused with the set-up left alone; the ".tab" line
// readers, the pad's key numbering and the re-registration transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "commands/files/digitiser/digitiser_setup.h"
#include "commands/files/digitiser/digitiser_workers.h"

namespace {

// The angle is kept as its cosine and sine, so a rectangle at 0 degrees has c = 1 and s = 0; x and
// y stay whole tablet units.
DigitiserRect rect(int x, int y, double angle_degrees, double width, double height) {
    DigitiserRect r;
    r.x = x;
    r.y = y;
    r.c = std::cos(angle_degrees * M_PI / 180);
    r.s = std::sin(angle_degrees * M_PI / 180);
    r.width = width;
    r.height = height;
    return r;
}

// A set-up using every part: the pad, two tables with texts, four areas.
DigitiserSetup full_setup() {
    DigitiserSetup s;
    s.pad = rect(10, 20, 0, 100, 80);
    // Each key gets a character of its own, counting up from '!', so a key that comes back in the
    // wrong place fails the comparison.
    for (int k = 0; k < kDigitiserPadKeys; ++k) s.pad_keys[k] = static_cast<unsigned char>('!' + k);
    s.pad_extra[79] = 7;
    int used = 0;
    for (int t = 0; t < 2; ++t) {
        DigitiserTable &table = s.tables[t];
        table.rect = rect(200 + 100 * t, 20, 5.0 * t, 90, 60);
        // A table's texts start where the table before it ended: each table stores 6 + 5 bytes, so
        // the offsets are 0 and 11 and pool_used ends at 22.
        table.pool_offset = used;
        const int before = used;
        // A text takes one length byte and its characters, and the call moves used past them. The
        // order of the two calls fixes the cell values below.
        store_table_text(t ? "ZOOM\r" : "SHOW\r", s.pool, &used);
        store_table_text("LINE", s.pool, &used);
        // A cell holds the place of its text's length byte, counted from 1 within the table's own
        // texts: 1 is the first text, 7 the second, behind the 6 bytes of the first. Cells 15 and
        // 19 share one text.
        table.cells[0] = 1;
        table.cells[15] = 7;
        table.cells[19] = 7;
        // The second table's size is stored negative, -11 against 11 for the first, so the round
        // trip covers both signs; the byte count is the magnitude.
        table.text_size = (used - before) * (t ? -1 : 1);
    }
    s.table_count = 2;
    s.pool_used = used;
    for (int a = 0; a < kDigitiserAreas; ++a) {
        DigitiserArea &area = s.areas[a];
        area.rect = rect(500 + 150 * a, 300, 2.0 * a, 120, 90);
        // The types run 1, 2, 3, 1 over the four areas.
        area.type = 1 + a % 3;
        area.model_x = -5.5 * a;
        area.model_y = 1000.25;
        // Width and height must share the factor 0.75: the fourth area's height is worked out from
        // its scale on reading, and would not come back with a factor of its own.
        area.model_width = 120 * 0.75;
        area.model_height = 90 * 0.75;
    }
    s.area_count = 4;
    return s;
}

// Words count from 1 and are stored low byte first, whatever the machine's own order: word 51 is
// bytes 200 to 203. The bytes are joined unsigned, so a high top byte gives a negative result
// without a signed shift.
int32_t word_at(const std::string &bytes, int word) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(static_cast<unsigned char>(bytes[size_t(word - 1) * 4 + k])) << (8 * k);
    return int32_t(u);
}

// The inverse of word_at. It overwrites in place, so the string must already reach past the word.
void put_word(std::string &bytes, int word, int32_t value) {
    for (int k = 0; k < 4; ++k) bytes[size_t(word - 1) * 4 + k] = char(uint32_t(value) >> (8 * k));
}

// A real takes two words, the low half first: a real put at word 7 fills words 7 and 8.
void put_real(std::string &bytes, int word, double value) {
    uint64_t u;
    std::memcpy(&u, &value, sizeof u);
    put_word(bytes, word, int32_t(uint32_t(u)));
    put_word(bytes, word + 1, int32_t(uint32_t(u >> 32)));
}

int decode(const std::string &bytes, DigitiserSetup *s, DigitiserRegistration *r, std::string *why) {
    return digitiser_decode(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), s, r, why);
}

// The comparison is exact, cosine and sine included: reals are stored bit for bit, so no tolerance
// is due.
void expect_rect_eq(const DigitiserRect &a, const DigitiserRect &b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
}

}  // namespace

TEST(DigitiserFile, AFullSetUpComesBackFieldForField) {
    const DigitiserSetup s = full_setup();
    // The direction (0.6, 0.8) has length 1, and the negative y checks that the sign survives.
    const DigitiserRegistration reg{40, -3, 812.5, 400.25, 0.6, 0.8};
    const std::string bytes = digitiser_encode(s, &reg);
    ASSERT_EQ(bytes.size(), size_t(kDigitiserFileWords) * 4);
    // Word places that fix the layout: counts, pool, area count, the
    // registration after the block, a table's second cell map row.
    EXPECT_EQ(word_at(bytes, 1), 10);
    // From here, arrays by table or area lie one after another, an entry for each slot. Word 54 is
    // the second table's x (200 + 100), word 114 its text size, and word 3769 the fourth area's x
    // (500 + 3 * 150).
    EXPECT_EQ(word_at(bytes, 51), 2);
    EXPECT_EQ(word_at(bytes, 52), s.pool_used);
    EXPECT_EQ(word_at(bytes, 54), 300);
    EXPECT_EQ(word_at(bytes, 114), s.tables[1].text_size);
    EXPECT_EQ(word_at(bytes, 293 + 20 + 15), 7);
    // The pool is packed as bytes from word 693 on, so its first byte, the length of the first
    // text, is at byte 692 * 4.
    EXPECT_EQ(bytes[size_t(692) * 4], s.pool[0]);
    EXPECT_EQ(word_at(bytes, 3765), 4);
    EXPECT_EQ(word_at(bytes, 3769), 950);
    EXPECT_EQ(word_at(bytes, 3810), s.areas[3].type);
    EXPECT_EQ(word_at(bytes, 3842), 40);
    EXPECT_EQ(word_at(bytes, 3843), -3);

    DigitiserSetup back;
    DigitiserRegistration back_reg;
    std::string why;
    ASSERT_EQ(decode(bytes, &back, &back_reg, &why), 1) << why;
    expect_rect_eq(back.pad, s.pad);
    EXPECT_EQ(std::memcmp(back.pad_keys, s.pad_keys, sizeof s.pad_keys), 0);
    EXPECT_EQ(back.pad_extra[79], 7);
    ASSERT_EQ(back.table_count, 2);
    EXPECT_EQ(back.pool_used, s.pool_used);
    // The whole pool is compared, the bytes behind pool_used included.
    EXPECT_EQ(std::memcmp(back.pool, s.pool, sizeof s.pool), 0);
    for (int t = 0; t < 2; ++t) {
        expect_rect_eq(back.tables[t].rect, s.tables[t].rect);
        EXPECT_EQ(back.tables[t].pool_offset, s.tables[t].pool_offset);
        EXPECT_EQ(back.tables[t].text_size, s.tables[t].text_size);
        EXPECT_EQ(std::memcmp(back.tables[t].cells, s.tables[t].cells, sizeof s.tables[t].cells), 0);
    }
    ASSERT_EQ(back.area_count, 4);
    for (int a = 0; a < 4; ++a) {
        expect_rect_eq(back.areas[a].rect, s.areas[a].rect);
        EXPECT_EQ(back.areas[a].type, s.areas[a].type);
        EXPECT_EQ(back.areas[a].model_x, s.areas[a].model_x);
        EXPECT_EQ(back.areas[a].model_y, s.areas[a].model_y);
        EXPECT_EQ(back.areas[a].model_width, s.areas[a].model_width);
        // The file holds half of the fourth area's height: it is worked out
        // from the area's scale, the others are read.
        EXPECT_NEAR(back.areas[a].model_height, s.areas[a].model_height, 1e-9) << a;
    }
    EXPECT_EQ(back_reg.x, 40);
    EXPECT_EQ(back_reg.y, -3);
    EXPECT_EQ(back_reg.x_length, 812.5);
    EXPECT_EQ(back_reg.y_length, 400.25);
    EXPECT_EQ(back_reg.c, 0.6);
    EXPECT_EQ(back_reg.s, 0.8);
}

TEST(DigitiserFile, ASetUpWithoutRegistrationLoadsUnregistered) {
    const std::string bytes = digitiser_encode(full_setup(), nullptr);
    ASSERT_EQ(bytes.size(), size_t(kDigitiserSetupWords) * 4);
    DigitiserSetup back;
    // Filled with values beforehand, so that the check below fails unless decoding clears the
    // registration.
    DigitiserRegistration reg{1, 2, 3, 4, 5, 6};
    std::string why;
    ASSERT_EQ(decode(bytes, &back, &reg, &why), 1) << why;
    EXPECT_FALSE(registration_is_set(reg));
    EXPECT_EQ(back.table_count, 2);
}

TEST(DigitiserFile, DamagedFilesAreRefusedAndChangeNothing) {
    const std::string good = digitiser_encode(full_setup(), nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks one limit of the layout. Several are the first value past it: table offsets
    // fill words 93 to 112, which gives 20 tables, and the pool fills words 693 to 3764, which is
    // 12288 bytes. The most negative word has no positive counterpart, so its magnitude cannot be
    // taken as a size.
    const struct {
        const char *what;
        int word;
        int32_t value;  // when real is false
        bool real;
        double real_value;
    } cases[] = {
        {"21 tables", 51, 21, false, 0},
        {"negative table count", 51, -1, false, 0},
        {"pool past its end", 52, 12289, false, 0},
        {"table texts before the pool", 94, -1, false, 0},
        {"table texts past the bytes used", 94, 10000, false, 0},
        {"text size past the pool", 113, 100000, false, 0},
        {"text size of the most negative word", 114, INT32_MIN, false, 0},
        {"cell past the table's texts", 293, 500, false, 0},
        {"negative cell", 293, -2, false, 0},
        {"5 areas", 3765, 5, false, 0},
        {"area type 7", 3807, 7, false, 0},
        {"pad width not a number", 7, 0, true, nan},
        {"negative table height", 173, 0, true, -4},
        {"area width infinite", 3775, 0, true, std::numeric_limits<double>::infinity()},
    };
    for (const auto &c : cases) {
        // Every case starts from the good bytes again, so a refusal is due to its one damaged
        // value.
        std::string bytes = good;
        if (c.real) put_real(bytes, c.word, c.real_value);
        else put_word(bytes, c.word, c.value);
        DigitiserSetup back;
        back.table_count = 9;  // untouched by a refusal
        DigitiserRegistration reg{7, 7, 1, 1, 1, 0};
        std::string why;
        EXPECT_EQ(decode(bytes, &back, &reg, &why), 0) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(back.table_count, 9) << c.what;
        EXPECT_EQ(reg.x, 7) << c.what;
    }
    // A cell whose text's length byte runs past the table's texts.
    {
        DigitiserSetup s = full_setup();
        // The first table's cell 0 points at this length byte; 200 characters cannot fit in the
        // table's 11 bytes of texts.
        s.pool[s.tables[0].pool_offset] = 200;
        const std::string bytes = digitiser_encode(s, nullptr);
        DigitiserSetup back;
        DigitiserRegistration reg;
        std::string why;
        EXPECT_EQ(decode(bytes, &back, &reg, &why), 0);
    }
    // Short files, down to nothing.
    for (size_t size : {size_t(0), size_t(200), good.size() - 1}) {
        DigitiserSetup back;
        DigitiserRegistration reg;
        std::string why;
        EXPECT_EQ(decode(good.substr(0, size), &back, &reg, &why), 0) << size;
    }
}

TEST(DigitiserTabLines, TableEntriesAndKeyEntries) {
    // The result is 1 for an entry, 0 for an empty line or a remark, -1 for a wrong line; cells
    // run from 1 to 20. A ';' becomes a carriage return, the quotes around a text go even when the
    // closing one is absent, and double quotes inside become single ones.
    const struct {
        const char *line;
        int result, cell;
        bool same;
        const char *text;
    } tables[] = {
        {"5 'LINE;'", 1, 5, false, "LINE\r"},
        {"3 =", 1, 3, true, ""},
        {"  20, SHOW all", 1, 20, false, "SHOW all"},
        {"7 say \"hi\"", 1, 7, false, "say 'hi'"},
        {"1 'quoted", 1, 1, false, "quoted"},
        {"", 0, 0, false, ""},
        {"# a remark", 0, 0, false, ""},
        {"21 LINE", -1, 0, false, ""},
        {"0 LINE", -1, 0, false, ""},
        {"LINE", -1, 0, false, ""},
        {"4", -1, 0, false, ""},
    };
    for (const auto &c : tables) {
        int cell = 0;
        bool same = false;
        std::string text;
        EXPECT_EQ(read_table_line(c.line, &cell, &same, &text), c.result) << c.line;
        // The outputs are compared for entries alone; with '=' the text is not looked at either.
        if (c.result != 1) continue;
        EXPECT_EQ(cell, c.cell) << c.line;
        EXPECT_EQ(same, c.same) << c.line;
        if (!c.same) {
            EXPECT_EQ(text, c.text) << c.line;
        }
    }
    // A '"' before a number gives the character by its code, 65 for 'A', and 200 comes out as a
    // blank; a '"' by itself is the character. Keys run from 1 to 80.
    const struct {
        const char *line;
        int result, key;
        bool same;
        unsigned char character;
    } keys[] = {
        {"80 x", 1, 80, false, 'x'},
        {"1, \"65", 1, 1, false, 'A'},
        {"2 \"200", 1, 2, false, ' '},
        {"3 \"", 1, 3, false, '"'},
        {"4 =", 1, 4, true, 0},
        {"81 x", -1, 0, false, 0},
        {"#", 0, 0, false, 0},
    };
    for (const auto &c : keys) {
        int key = 0;
        bool same = false;
        unsigned char character = 0;
        EXPECT_EQ(read_key_line(c.line, &key, &same, &character), c.result) << c.line;
        if (c.result != 1) continue;
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(same, c.same) << c.line;
        if (!c.same) {
            EXPECT_EQ(character, c.character) << c.line;
        }
    }
}

TEST(DigitiserGeometry, PadKeysRectanglesAndTheTextPool) {
    // Keys 71..80 run along the pad's axis, 1..10 along its far side; the
    // pad turned by 90 degrees keeps its numbering.
    for (double angle : {0.0, 90.0}) {
        const DigitiserRect pad = rect(100, 100, angle, 100, 80);
        // Turns a place given along and across the pad into tablet coordinates, so the same
        // expected keys serve both angles.
        auto at = [&](double along, double across) {
            return pad_key_at(pad, pad.x + pad.c * along - pad.s * across, pad.y + pad.s * along + pad.c * across);
        };
        EXPECT_EQ(at(95, 1), 80) << angle;
        EXPECT_EQ(at(1, 79), 1) << angle;
        EXPECT_EQ(at(1, 1), 71) << angle;
        // Keys here are 10 by 10: 15 along is the second column, 45 across the fifth row from the
        // axis. That row starts at key 31, so the key is 32. Places outside the pad give 0.
        EXPECT_EQ(at(15, 45), 32) << angle;
        EXPECT_EQ(at(101, 1), 0) << angle;
        EXPECT_EQ(at(1, 81), 0) << angle;
    }
    // On the pad's far end along its axis: the last column.
    EXPECT_EQ(pad_key_at(rect(0, 0, 0, 100, 80), 100, 0), 80);
    const DigitiserRect big = rect(0, 0, 0, 100, 100), small = rect(90, 90, 0, 5, 5), apart = rect(200, 0, 0, 10, 10);
    // The test looks one way: small lies inside big and is not clear of it, yet big passes as
    // clear of small. rectangles_apart gives the same answer in either order.
    EXPECT_FALSE(rectangle_clear_of(small, big));
    EXPECT_TRUE(rectangle_clear_of(big, small));
    EXPECT_FALSE(rectangles_apart(big, small));
    EXPECT_FALSE(rectangles_apart(small, big));
    EXPECT_TRUE(rectangles_apart(big, apart));

    unsigned char pool[kDigitiserPoolBytes] = {};
    // Five bytes are left, just enough for the length byte and four characters. After that even an
    // empty text, which needs its length byte, is refused with 1 and used stays put.
    int used = kDigitiserPoolBytes - 5;
    EXPECT_EQ(store_table_text("ABCD", pool, &used), 0);
    EXPECT_EQ(used, kDigitiserPoolBytes);
    EXPECT_EQ(pool[kDigitiserPoolBytes - 5], 4);
    EXPECT_EQ(store_table_text("", pool, &used), 1);
    EXPECT_EQ(used, kDigitiserPoolBytes);
}

TEST(DigitiserGeometry, ReRegistrationCarriesPointsAndAxes) {
    const DigitiserRegistration old_frame{100, 100, 200, 100, 1, 0};
    // The new frame: moved to (300, 50), turned by 90 degrees, twice as long.
    const DigitiserRegistration new_frame{300, 50, 400, 200, 0, 1};
    const double ratios[2] = {2, 2};
    int32_t x = 110, y = 105;
    transform_digitiser_point(&x, &y, old_frame, new_frame, ratios);
    // The point lies (10, 5) from the old origin; doubled that is (20, 10), turned by 90 degrees
    // (-10, 20), then added to the new origin (300, 50).
    EXPECT_EQ(x, 300 - 10);
    EXPECT_EQ(y, 50 + 20);
    double c = 1, s = 0;
    // An axis takes the turn between the frames alone, not the move or the ratios: 0 degrees
    // becomes 90.
    rotate_digitiser_axis(&c, &s, old_frame, new_frame);
    EXPECT_NEAR(c, 0, 1e-12);
    EXPECT_NEAR(s, 1, 1e-12);
    // The same frame leaves everything where it was.
    x = 123;
    y = -45;
    const double same[2] = {1, 1};
    transform_digitiser_point(&x, &y, old_frame, old_frame, same);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, -45);
}
