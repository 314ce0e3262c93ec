// Coordinate input: relative steps and the first component, the axes of a
// working plane, polar input and its refused right angle, qualifier words
// and the value words after a direction letter.
#include <cmath>

#include "cmdlang/variables/variable_store.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

using CoordinateInputTest = GrammarTest;

// A working plane turned 90 degrees about z: its x axis is the world's y.
int turned_plane(double axes[9]) {
    const double rows[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) axes[i] = rows[i];
    return 1;
}

TEST_F(CoordinateInputTest, ABareFirstComponentIsOneStep) {
    double p[3] = {0, 0, 0};
    coord_set_first_flag(1);
    coord_select_axis(1);
    coord_add_component(0, p);  // E alone as the first component
    EXPECT_EQ(p[0], 1.0);
    coord_add_component(0, p);  // E alone later
    EXPECT_EQ(p[0], 1.0);
    coord_select_axis(2);
    coord_add_component(3, p);  // W3
    EXPECT_EQ(p[0], -2.0);
    EXPECT_EQ(coord_select_axis(9), 8);  // another code changes nothing
    coord_add_component(1, p);
    EXPECT_EQ(p[0], -3.0);
}

TEST_F(CoordinateInputTest, ComponentsFollowTheWorkingPlane) {
    kernel_hooks().working_plane_axes = turned_plane;
    double p[3] = {0, 0, 0};
    coord_select_axis(1);
    coord_set_component(5, p);
    EXPECT_NEAR(p[0], 0, 1e-12);
    EXPECT_NEAR(p[1], 5, 1e-12);
    coord_add_component(2, p);
    EXPECT_NEAR(p[1], 7, 1e-12);
    const double source[3] = {0, 4, 9};
    coord_set_component_from(source, p);
    EXPECT_NEAR(p[1], 4, 1e-12);
}

TEST_F(CoordinateInputTest, PolarInputAndTheRefusedRightAngle) {
    double p[3] = {0, 0, 0};
    // The degree factor of the unit table is not pi / 180 to the last digit.
    coord_polar_to_point(10, 90, 0, p);
    EXPECT_NEAR(p[0], 0, 1e-11);
    EXPECT_NEAR(p[1], 10, 1e-11);
    EXPECT_NEAR(p[2], 0, 1e-11);
    open_level("\n");
    OutputCapture out;
    coord_polar_to_point(0, 90, 0, p);
    EXPECT_EQ(out.text().rfind("(E) polar input:", 0), 0u) << out.text();
    EXPECT_NE(out.text().find("angle 90\n"), std::string::npos) << out.text();
    EXPECT_NEAR(p[1], 10, 1e-12);  // unchanged
    out.clear();
    set_angle_gradians();  // the band is on the value as written
    coord_polar_to_point(0, 90, 0, p);
    EXPECT_NE(out.text(), "");
    set_angle_degrees();
    out.clear();
    coord_select_axis(1);
    coord_polar_to_point(0, 45, 0, p);  // along x by tan(45) times the distance to C
    EXPECT_EQ(out.text(), "");
    EXPECT_NEAR(p[0], 10, 1e-9);
}

TEST_F(CoordinateInputTest, PointAtDistanceFromTheCurrentPoint) {
    const double c[3] = {1, 1, 1};
    smt_vec_set_cc(c);
    double p[3] = {1, 1, 1};
    coord_point_at_distance(p, 5);
    EXPECT_EQ(p[0], 1.0);
    double q[3] = {1, 1, 4};
    coord_point_at_distance(q, 2);
    EXPECT_NEAR(q[2], 3, 1e-12);
    double m[3] = {0, 0, 0};
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 1};
    coord_move_along(2, a, b, m);
    EXPECT_NEAR(m[2], 2, 1e-12);
}

TEST_F(CoordinateInputTest, QualifierLettersAndPointWords) {
    EXPECT_EQ(coord_parse_qualifier("ABJ"), 2);
    int one, a, h, b, o;
    coord_get_qualifiers(&one, &a, &h, &b, &o);
    EXPECT_EQ(a + b, 2);
    EXPECT_EQ(one + h + o, 0);
    EXPECT_EQ(lex_point_word_kind("ABJ"), 3);
    EXPECT_EQ(lex_point_word_kind("g"), 4);
    EXPECT_EQ(lex_point_word_kind("LX"), 5);
    EXPECT_EQ(lex_point_word_kind("L"), 5);
    EXPECT_EQ(lex_point_word_kind("LQ"), 0);
    EXPECT_TRUE(is_direction_letter('u'));
    EXPECT_FALSE(is_direction_letter('x'));
}

// A J point typed in a statement is asked of the view (kind 3, with the
// latch letter) and raises flag 1 beside the qualifier letters of its word;
// a G point raises no flag 1.
TEST_F(CoordinateInputTest, AJPointWordRaisesFlagOne) {
    static int g_kind;
    value_hooks().qualified_point = [](int kind, int, double point[3]) {
        g_kind = kind;
        point[0] = 4;
        point[1] = 5;
        point[2] = 6;
        return 1;
    };
    const struct {
        const char *word;
        int kind, one, a, b;
    } cases[] = {{"j", 3, 1, 0, 0}, {"abj", 3, 1, 1, 1}, {"g", 4, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        coord_clear_qualifiers();
        g_kind = 0;
        type({"points spot", std::string("spot = ") + c.word});
        EXPECT_EQ(g_kind, c.kind);
        int one, a, h, b, o;
        coord_get_qualifiers(&one, &a, &h, &b, &o);
        EXPECT_EQ(one, c.one);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(type({"tell spot"}), "4 5 6\n");
    }
    value_hooks().qualified_point = nullptr;
}

TEST_F(CoordinateInputTest, ValueWordsAfterADirectionLetter) {
    int status = 0;
    const double origin[3] = {0, 0, 0};
    var_set_num_at_level("V3", 2, 1, 0.0, &status);
    var_set_pnt_at_level("Q", 1, 1, origin, &status);
    for (const char *yes : {"", "2.5I", "10", ".5", "V", "P", "V3", "VV3", "PV3", "Q"})
        EXPECT_EQ(lex_is_direction_word(yes), 1) << yes;
    for (const char *no : {"2X", "ABC", "V4"}) EXPECT_EQ(lex_is_direction_word(no), 0) << no;
}

TEST_F(CoordinateInputTest, DirectionWordGivesBackItsValue) {
    for (const auto &c : {std::pair<const char *, const char *>{"ABE10", "10"}, {"e", "0"}, {"HBN2.5", "2.5"}}) {
        open_level("\n");
        coord_push_back_option(c.first);
        EXPECT_EQ(rest_of_input(), std::string(c.second) + "\n") << c.first;
        reset_interpreter();
    }
}

}  // namespace
