// Integer and real editing: the fields of I, O, Z, F, E, D and G.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/number_edit.h"

namespace {

struct IntCase {
    long long value;
    char letter;
    int w, m;
    bool sp;
    const char *field;
};

TEST(IntEdit, Fields) {
    const IntCase cases[] = {
        {-42, 'I', 5, -1, false, "  -42"}, {7, 'I', 5, 3, false, "  007"},   {12345, 'I', 3, -1, false, "***"},
        {0, 'I', 4, 0, false, "    "},    {0, 'I', 4, -1, false, "   0"},   {255, 'Z', 4, -1, false, "  ff"},
        {8, 'O', 3, -1, false, " 10"},     {42, 'I', 4, -1, true, " +42"},   {-255, 'Z', 4, -1, false, " -ff"},
        {-7, 'I', 2, -1, false, "-7"},     {-7, 'I', 1, -1, false, "*"},     {5, 'I', 4, 6, false, "****"},
        {-2147483648LL, 'I', 11, -1, false, "-2147483648"},
    };
    for (const IntCase &c : cases) {
        char field[130];
        intedit(c.value, c.letter, c.w, c.m, c.sp, field);
        EXPECT_EQ(std::string(field), c.field) << c.value << " under " << c.letter << c.w << "." << c.m;
    }
}

struct RealCase {
    double value;
    char letter;
    int w, d, e, k;
    bool sp;
    const char *field;
};

TEST(FpEdit, Fields) {
    const RealCase cases[] = {
        {-0.004, 'F', 6, 2, 2, 0, false, " -0.00"},
        {9.96, 'F', 4, 1, 2, 0, false, "10.0"},
        {9.96, 'F', 3, 1, 2, 0, false, "***"},
        {0.5, 'F', 3, 1, 2, 0, false, "0.5"},
        {0.5, 'F', 2, 1, 2, 0, false, ".5"},
        {2.0, 'F', 6, 2, 2, 1, false, " 20.00"},
        {1.5, 'F', 5, 1, 2, 0, true, " +1.5"},
        {1234.5, 'E', 10, 3, 2, 0, false, " 0.123E+04"},
        {0.0, 'E', 10, 3, 2, 0, false, " 0.000E+00"},
        {2.5, 'E', 10, 3, 2, 1, false, " 2.500E+00"},
        {0.05, 'E', 10, 3, 2, 0, false, " 0.500E-01"},
        {1.0e100, 'E', 10, 3, 2, 0, false, "**********"},
        {1234.5, 'D', 10, 3, 2, 0, false, " 0.123D+04"},
        {-1234.5, 'E', 12, 3, 3, 0, false, " -0.123E+004"},
        {0.9996, 'E', 10, 3, 2, 0, false, " 0.100E+01"},
        {21.0, 'G', 7, 2, 2, 0, false, "21.    "},
        {0.0, 'G', 7, 2, 2, 0, false, ".00E+00"},
        {123456.7, 'G', 12, 5, 2, 0, false, " 0.12346E+06"},
        {1.5, 'G', 10, 3, 2, 0, false, "  1.50    "},
    };
    for (const RealCase &c : cases) {
        EditDescriptor e;
        e.letter = c.letter;
        e.width = c.w;
        e.digits = c.d;
        e.exponent = c.e;
        char field[130];
        fpedit(c.value, e, c.k, c.sp, field);
        EXPECT_EQ(std::string(field), c.field) << c.value << " under " << c.letter << c.w << "." << c.d << " with " << c.k << "P";
    }
}

TEST(FpEdit, ScaleFactorOutOfRangeGivesAsterisksAndAWarning) {
    EditDescriptor e;
    e.letter = 'F';
    e.width = 6;
    e.digits = 2;
    char field[130];
    testing::internal::CaptureStdout();
    fpedit(2.0, e, 6, false, field);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FCIO WARNING: scale factor out of range\n");
    EXPECT_EQ(std::string(field), "******");
}

TEST(FpEditDeathTest, ExponentOfMoreThanFiveDigitsIsFatal) {
    EditDescriptor e;
    e.letter = 'E';
    e.width = 20;
    e.digits = 3;
    e.exponent = 6;
    char field[130];
    EXPECT_EXIT(fpedit(1.0, e, 0, false, field), testing::ExitedWithCode(1), "");
}

}  // namespace
