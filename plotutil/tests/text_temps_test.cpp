// Text temporaries, fixed-field operations and the numeric helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plotutil/rt_numeric.h"
#include "plotutil/text_temps.h"

namespace {

TEST(TextTemps, NtstrCopiesFieldsWithBlanksForNuls) {
    // The count decides how much is copied, so the NUL inside the field becomes a blank and does
    // not end the copy.
    EXPECT_STREQ(ntstr("AB\0D", 4), "AB D");
    EXPECT_STREQ(ntstr("ABC", 0), "");
    EXPECT_STREQ(ntstr(nullptr, 3), "");
    const char *first = ntstr("first", 5);
    // These 254 calls fill the other slots of the ring. One more would come round to the slot of
    // first and free it.
    for (int k = 0; k < kNtstrSlots - 1; ++k) ntstr("x", 1);
    EXPECT_STREQ(first, "first") << "a copy stays valid for the next 254 calls";
    ntstr_free_all();
}

TEST(TextTemps, ConcatAndSubstring) {
    CHRTMP t[2];
    chrtmp_init(t, 2);
    // An empty text adds nothing and does not end the list; the null pointer does.
    EXPECT_STREQ(f_concat(&t[0], "ab", "", "c", nullptr), "abc");
    EXPECT_STREQ(f_concat(&t[0], "", "", nullptr), "");
    // Characters 1 to 4 are four places: "bc" from the text and two blanks beyond its end.
    EXPECT_STREQ(f_subs(&t[1], "abc", 1, 4), "bc  ");
    EXPECT_STREQ(f_subs(&t[1], "abc", -3, 0), "a");
    EXPECT_STREQ(f_subs(&t[1], "abc", 2, 1), "");
    EXPECT_EQ(f_subs(&t[1], nullptr, 0, 1), nullptr);
    chrtmp_free(t, 2);
    EXPECT_EQ(t[0].capacity, -1);
    EXPECT_EQ(t[0].buffer, nullptr);
}

TEST(TextTemps, FixedFields) {
    char field[16];
    EXPECT_EQ(f_scopy(field, "abc", 5), field);
    EXPECT_EQ(std::string(field, 6), std::string("abc  \0", 6));
    // The field holds "ab" and has 8 places. The gap at 2 and 3 is blanked, "xyz" is cut to the
    // two places 4 and 5, and the NUL goes to place 8.
    std::memcpy(field, "ab\0\0\0\0ZZZZ", 10);
    f_sinsert(field, 4, 5, 8, "xyz");
    EXPECT_EQ(std::string(field, 9), std::string("ab  xyZZ\0", 9));  // 6 and 7 as they were
    EXPECT_EQ(f_scmp("AB", "AB   "), 0);
    EXPECT_LT(f_scmp("AB", "AC"), 0);
    EXPECT_GT(f_scmp("AB", nullptr), 0);
    EXPECT_EQ(f_index("plotter", "tt"), 4);
    EXPECT_EQ(f_index("plotter", "x"), 0);
}

// A field of n characters as a string: a longer text is cut, a shorter one
// blank-padded, and no field has no characters.
TEST(TextTemps, PaddedFieldsCutOrPad) {
    const struct {
        const char *text;
        int n;
        const char *field;
    } cases[] = {{"abcdefgh", 5, "abcde"}, {"ab", 4, "ab  "}, {"", 3, "   "}, {"abc", 3, "abc"}, {"x", 0, ""}};
    // Both sides are std::string, so the length is compared as well as the characters.
    for (const auto &c : cases) EXPECT_EQ(padded_field(c.text, c.n), c.field) << c.text << " " << c.n;
}

TEST(Numeric, PowersRoundingAndSign) {
    EXPECT_DOUBLE_EQ(f_powri(2.0, -2), 0.25);
    // Zero to the power zero is 0 here, unlike pow(), which gives 1.
    EXPECT_DOUBLE_EQ(f_powri(0.0, 0), 0.0);
    EXPECT_DOUBLE_EQ(f_powri(3.0, 3), 27.0);
    // A negative power of an integer keeps the whole part of the fraction: 1/3 gives 0, while -1
    // stays -1.
    EXPECT_EQ(f_powii(3, -1), 0);
    EXPECT_EQ(f_powii(-1, -3), -1);
    EXPECT_EQ(f_powii(2, 10), 1024);
    EXPECT_EQ(f_powii(-2, 3), -8);
    // Halves round away from zero, so -2.5 becomes -3.
    EXPECT_EQ(f_nint(-2.5), -3);
    EXPECT_EQ(f_nint(2.4), 2);
    EXPECT_DOUBLE_EQ(f_anint(2.5), 3.0);
    EXPECT_DOUBLE_EQ(f_aint(-2.7), -2.0);
    EXPECT_DOUBLE_EQ(f_sign(3.0, -0.5), -3.0);
}

TEST(Numeric, SixteenBitPowerWarnsWhenItTruncates) {
    testing::internal::CaptureStdout();
    // 3 to the 11th is 177147. Its low 16 bits are 46075, which reads as 46075 - 65536 = -19461 in
    // a signed 16-bit number.
    EXPECT_EQ(sipow(3, 11), -19461);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: integer truncation in sipow()\n\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(sipow(2, 16), 0);
    EXPECT_EQ(sipow(2, 10), 1024);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
