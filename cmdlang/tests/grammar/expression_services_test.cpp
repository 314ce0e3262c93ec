// Expression services: numbers as text, guarded division, the angle units
// and the directions of two points.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/tests/grammar_fixture.h"

namespace {

using ExpressionServicesTest = GrammarTest;

// Checks the services that expressions call: numbers and points as text, number tokens, joined
// texts, guarded division, angle units and point geometry. Decimal places, message suppression and
// the angle unit are settings kept between calls, so a statement in a test affects the lines after
// it. The tests count on starting with 4 decimals, degrees and messages switched on, which their
// own bodies do not set.
std::string text_of(double x) {
    char buffer[64];
    format_number(buffer, x);
    return buffer;
}

TEST_F(ExpressionServicesTest, NumbersLoseTrailingZerosAndPoint) {
    const struct {
        double x;
        // Rounding to 4 decimals comes before the zeros are dropped: -0.00001 becomes -0.0000 and
        // then "-0", keeping its sign. The zeros of 100 stand before the point and must stay.
        const char *text;
    } cases[] = {{12.5, "12.5"}, {7, "7"}, {0.00001, "0"}, {-0.00001, "-0"}, {100, "100"}, {1.0 / 3, "0.3333"},
                 {-2.25, "-2.25"}};
    for (const auto &c : cases) EXPECT_EQ(text_of(c.x), c.text) << c.x;
    double point[3] = {1, 2.5, -3};
    char buffer[200];
    // The result is the length of the text: "1 2.5 -3" has 8 characters.
    EXPECT_EQ(format_point(buffer, point), 8);
    EXPECT_STREQ(buffer, "1 2.5 -3");
}

TEST_F(ExpressionServicesTest, DecimalPlacesAreLimitedAndZeroKeepsTheText) {
    significance_statement(0);
    EXPECT_EQ(text_of(2.7), "3");
    EXPECT_EQ(text_of(7), "7");
    // Requests outside 0 to 12 are moved to the nearer limit instead of being refused.
    significance_statement(20);
    EXPECT_EQ(get_decimals(), 12);
    significance_statement(-3);
    EXPECT_EQ(get_decimals(), 0);
    set_decimals(2);
    EXPECT_EQ(text_of(3.14159), "3.14");
}

// A number token's value is strtod's to the last bit, on the short path
// for plain decimals as on strtod's own for the rest.
TEST_F(ExpressionServicesTest, NumberTokensReadAsStrtodReadsThem) {
    const auto same = [](const char *text) {
        const double want = std::strtod(text, nullptr), got = gv_number_of(text);
        // Comparing the bytes also tells 0.0 from -0.0, which == would call equal.
        return std::memcmp(&want, &got, sizeof want) == 0;
    };
    // Whole numbers of up to 15 digits are exact in a double, so a short path can match strtod
    // there. The list goes past that length and adds exponents and texts that strtod reads only in
    // part: "1.2.3" gives 1.2 and "12f" gives 12.
    for (const char *text : {"0", "7", "0.5", ".5", "5.", "0.25", "0.1", "3.14159", "123456789012345",
                             "12345678.9012345", "0.000000000000001", "1234567890123456", "0.1234567890123456",
                             "1.2.3", "1e5", "2.5e-3", "12f", "."})
        EXPECT_TRUE(same(text)) << text;
    // Decimals of every length the short path takes, with every place of
    // the point.
    uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        // The fixed start value gives the same texts in every run, so a failure can be repeated;
        // the unsigned product wraps by definition.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const int digits = 1 + int((seed >> 33) % 15);
        std::string text;
        for (int d = 0; d < digits; ++d) text += char('0' + (seed >> (d * 4 % 60)) % 10);
        // The point may fall before the first digit or after the last, giving texts such as ".123"
        // and "123.".
        text.insert(size_t((seed >> 20) % uint64_t(digits + 1)), ".");
        EXPECT_TRUE(same(text.c_str())) << text;
    }
}

// The pieces of a text expression are joined and cut at 255 characters.
TEST_F(ExpressionServicesTest, TextPiecesAreJoinedUpToTheLongestText) {
    const struct {
        std::string first, second, joined;
    } cases[] = {{"ab", "cd", "abcd"},
                 {"ab", "", "ab"},
                 {"", "x", "x"},
                 {std::string(250, 'a'), "0123456789", std::string(250, 'a') + "01234"},
                 {std::string(255, 'a'), "b", std::string(255, 'a')}};
    for (const auto &c : cases) {
        SemanticValue v;
        // The filler shows up in the comparison if gv_text does not end its text with a zero byte.
        std::memset(v.text, '#', sizeof v.text);
        gv_text(v, c.first);
        gv_append(v, c.second.c_str());
        EXPECT_EQ(std::string(v.text), c.joined) << c.first.size() << " + " << c.second;
    }
}

TEST_F(ExpressionServicesTest, DivisionByZeroWarnsUnlessMessagesAreSuppressed) {
    {
        OutputCapture out;
        EXPECT_EQ(expr_divide(1, 0), 0.0);
        EXPECT_EQ(expr_divide(1, NAN), 0.0);
        EXPECT_EQ(out.text(), "Warning: division by zero\nWarning: division by zero\n");
    }
    {
        OutputCapture out;
        // The quotient overflows to infinity, which passes the comparison. Only zero itself and
        // NAN are caught, with no tolerance around zero.
        EXPECT_GT(expr_divide(1, 4.9e-324), 1e300);  // the smallest double still divides
        set_messages_suppressed(1);
        EXPECT_EQ(expr_divide(5, 0), 0.0);
        EXPECT_EQ(out.text(), "");
    }
}

TEST_F(ExpressionServicesTest, AngleUnitsUseTheirTableFactors) {
    EXPECT_NEAR(radians_to_angle(M_PI / 2), 90, 1e-9);
    set_angle_gradians();
    // The factor is the table's rounded constant, so the exact comparison must use the same digits
    // and not M_PI / 200.
    EXPECT_EQ(angle_to_radians(100), 100 * 0.01570796326795);
    EXPECT_NEAR(radians_to_angle(M_PI / 2), 100, 1e-9);
    set_angle_radians();
    EXPECT_EQ(angle_to_radians(2), 2.0);
    // The way back goes through degrees and the table's degree factor, so 1 radian returns about
    // 6.6e-14 above 1. The tolerance is tight enough to notice if this becomes exactly 1.
    EXPECT_NEAR(radians_to_angle(1), 0.017453292519944444 * 180 / M_PI, 1e-15);
}

TEST_F(ExpressionServicesTest, AzimuthAndElevationOfTwoPoints) {
    const double o[3] = {0, 0, 0}, south[3] = {0, -1, 0}, up[3] = {0, 0, 5}, down[3] = {1, 0, -1};
    EXPECT_NEAR(direction_azimuth(o, south), 270, 1e-9);
    // A vertical pair, like two equal points, has no direction in the plane, and its azimuth is
    // set to 0.
    EXPECT_EQ(direction_azimuth(o, up), 0.0);
    EXPECT_EQ(direction_azimuth(o, o), 0.0);
    EXPECT_NEAR(direction_elevation(o, down), -45, 1e-9);
    EXPECT_EQ(direction_elevation(o, o), 0.0);
    set_angle_gradians();
    EXPECT_NEAR(direction_azimuth(o, south), 300, 1e-9);
}

TEST_F(ExpressionServicesTest, NearerAndFartherPointsAtEqualDistance) {
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, q[3] = {1, 0, 0};
    double out[3];
    // q is 1 away from both points. On a tie the farther point is b and the nearer one is a, so
    // the two calls still return different ends.
    point_farther(a, b, q, out);
    EXPECT_EQ(out[0], 2.0);
    point_nearer(a, b, q, out);
    EXPECT_EQ(out[0], 0.0);
    // Logarithms take the absolute value of their argument, so -100 gives the result of 100.
    EXPECT_EQ(expr_log(-100), expr_log(100));
    EXPECT_EQ(expr_log10(-100), 2.0);
}

}  // namespace
