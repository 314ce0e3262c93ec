// Numbered variables: parsing names, range checks of statements, walks,
// value lists into consecutive variables or elements, the A suffix, and
// the transfer of values for procedure arguments.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "model/model_files/model_file_hooks.h"
#include "model/geometry/service_hooks.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// The helpers keep the tests short: numeric declares a variable in level 1 with a value, and
// value_of reads a variable or, with an index, an element. Index 0 means no index in the calls
// below as well.
class NumberedVariablesTest : public VariablesTest {
protected:
    static void numeric(const char *name, double value) {
        int st = 0;
        var_set_num_at_level(name, int(std::strlen(name)), 1, value, &st);
        ASSERT_EQ(st, 0);
    }
    static double value_of(const char *name, int index = 0) {
        double v = -999;
        hst_get_num(name, index, &v);
        return v;
    }
};

TEST_F(NumberedVariablesTest, NamesAndTheirNumbers) {
    // For a V name the number comes back raised by 3, so V1 gives 4 and V12 gives 15; the first
    // three numbers belong to X, Y and Z. Letters after the digits are passed over, small letters
    // are accepted, and the number 0 is refused for V and S.
    const struct {
        const char *name;
        int v_ok, v_number, p_ok, s_ok;
    } cases[] = {
        {"V1", 1, 4, 0, 0}, {"v12X", 1, 15, 0, 0}, {"V0", 0, 0, 0, 0}, {"X1", 0, 0, 0, 0},
        {"p3", 0, 0, 1, 0}, {"S7", 0, 0, 0, 1},    {"S0", 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        int n = -1;
        EXPECT_EQ(parse_v_name(c.name, &n), c.v_ok) << c.name;
        // The number is looked at only after a success, since a refused name promises nothing
        // about it.
        if (c.v_ok) {
            EXPECT_EQ(n, c.v_number) << c.name;
        }
        EXPECT_EQ(parse_p_name(c.name, &n), c.p_ok) << c.name;
        EXPECT_EQ(parse_s_name(c.name, &n), c.s_ok) << c.name;
    }
    // Here the plain number comes back without the shift by 3, and 0 stands for a name that is not
    // a numbered one.
    EXPECT_EQ(var_name_number("s12"), 12);
    EXPECT_EQ(var_name_number("A12"), 0);
}

TEST_F(NumberedVariablesTest, RangeChecksOfStatements) {
    char first[133], text[32];
    int status = -1, last = -1;
    std::strcpy(text, "V3");
    EXPECT_EQ(prs_num_var_range(first, &status, &last, text, 0, "V9", 0), 1);
    EXPECT_STREQ(first, "V3");
    EXPECT_EQ(last, 9);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(lines().empty());

    // The range would run from V3 down to 2. It is refused with a message, and both results are
    // emptied so that no half of the range is left to use.
    EXPECT_EQ(prs_num_var_range(first, &status, &last, text, 0, "", 2), 0);  // last below first
    EXPECT_STREQ(first, "");
    EXPECT_EQ(last, 0);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].rfind("(E) syntax error:", 0), 0u) << lines()[0];
    out_.clear();

    // The value is cut and not rounded: 5.7 gives V5, where rounding would give V6.
    numeric("N", 5.7);
    std::strcpy(text, "N");
    EXPECT_EQ(prs_num_var_range(first, &status, &last, text, 1, "", 8), 1);
    EXPECT_STREQ(first, "V5");
    EXPECT_STREQ(text, "");  // the text given as a variable is used up

    std::strcpy(text, "P3");
    // A P name does not fit the check for numeric variables. This refusal has a message of its own
    // and sets the status to 1.
    EXPECT_EQ(prs_num_var_range(first, &status, &last, text, 0, "V9", 0), 0);
    EXPECT_EQ(lines().at(0).rfind("(E) invalid specification:", 0), 0u);
    EXPECT_EQ(status, 1);
    std::strcpy(text, "");
    // With an empty text the number beside it gives the start, here 2. The check for strings below
    // gets 0 in that place and refuses it.
    EXPECT_EQ(prs_pnt_var_range(first, &status, &last, text, 2, "P4", 0), 1);
    EXPECT_STREQ(first, "P2");
    EXPECT_EQ(prs_str_var_range(first, &status, &last, text, 0, "S4", 0), 0);  // first number 0
}

TEST_F(NumberedVariablesTest, WalksOverNamesAndElements) {
    char name[20] = "v3";
    int index = 0;
    // The walk returns 0 while the new name is within the last number and 1 once it has passed it.
    // From v3 with last 5 it goes to V4 and V5, and the third step ends it.
    EXPECT_EQ(var_next_v_name(name, &index, 5), 0);
    EXPECT_STREQ(name, "V4");
    EXPECT_EQ(var_next_v_name(name, &index, 5), 0);
    EXPECT_EQ(var_next_v_name(name, &index, 5), 1);  // V6 passes the last
    EXPECT_EQ(var_next_p_name(name, &index, 0), 1);  // wrong letter
    std::strcpy(name, "S0");
    EXPECT_EQ(var_step_s_name(name), 1);
    // With an index that is not 0 the walk steps the index and leaves the name alone, so even S0
    // can be walked as an array. The index is raised before it is compared, which is why it stands
    // at 4 afterwards.
    index = 2;
    EXPECT_EQ(var_next_s_name(name, &index, 3), 0);
    EXPECT_EQ(var_next_s_name(name, &index, 3), 1);
    EXPECT_EQ(index, 4);

    std::strcpy(name, "p7.5");
    index = 0;
    // The digits after the point do not disturb the step: p7.5 goes to P8, with the letter turned
    // into a capital.
    EXPECT_EQ(var_step_numbered_name(name, &index), 0);
    EXPECT_STREQ(name, "P8");
    std::strcpy(name, "PX");
    EXPECT_EQ(var_step_numbered_name(name, &index), 1);
    index = 3;
    EXPECT_EQ(var_step_numbered_name(name, &index), 1);
    EXPECT_EQ(index, 4);
}

TEST_F(NumberedVariablesTest, ValueListsFillConsecutiveVariablesAndElements) {
    numeric("V2", 0);
    numeric("V4", 0);
    const double values[3] = {1, 2, 3};
    // The value 2 is meant for V3 and is lost with it, so V4 gets 3 and not 2. A gap among
    // numbered variables does not count as a failure.
    EXPECT_EQ(var_store_num_list("V2", 0, 3, values), 0);  // V3 is missing: passed over
    EXPECT_EQ(value_of("V2"), 1);
    EXPECT_EQ(value_of("V4"), 3);
    EXPECT_EQ(var_type_of("V3"), kVarNone);

    int st = 0;
    var_decl_num_array("A", 1, 1, 3, &st);
    // In an array a missing element does fail. The values that fit are already stored by then:
    // elements 2 and 3 hold 1 and 2.
    EXPECT_EQ(var_store_num_list("A", 2, 3, values), 1);  // the fourth element is missing
    EXPECT_EQ(value_of("A", 2), 1);
    EXPECT_EQ(value_of("A", 3), 2);
    numeric("X", 0);
    // A name without a number has no successor, so X takes the first value and the second has
    // nowhere to go.
    EXPECT_EQ(var_store_num_list("X", 0, 2, values), 1);  // X cannot be stepped
    EXPECT_EQ(value_of("X"), 1);

    // The slots start at -1, so a slot that was never written can be told from one that was set to
    // 0.
    double loaded[4] = {-1, -1, -1, -1};
    EXPECT_EQ(var_load_num_list("A", 1, 4, loaded), 4);
    EXPECT_EQ(loaded[1], 1);
    EXPECT_EQ(loaded[2], 2);
    EXPECT_EQ(loaded[3], 0);  // the failed read gives 0
    double named[3] = {-1, -1, -1};
    // Reading treats a gap differently from storing: V3 gives 0 and ends the walk, so V4 is not
    // reached and the third slot keeps its -1.
    var_load_num_list("V2", 0, 3, named);
    EXPECT_EQ(named[0], 1);
    EXPECT_EQ(named[1], 0);  // V3 missing: the walk stops there
    EXPECT_EQ(named[2], -1);

    const double points[2][3] = {{1, 0, 0}, {2, 0, 0}};
    var_decl_pnt_array("PA", 2, 1, 2, &st);
    EXPECT_EQ(var_store_pnt_list("PA", 1, 2, points), 0);
    double p[3];
    EXPECT_EQ(hst_get_pnt("PA", 2, p), 0);
    EXPECT_EQ(p[0], 2);
}

TEST_F(NumberedVariablesTest, ASuffixGivesTheNonPositiveValue) {
    double value = 0;
    numeric("V2", 3);
    // The suffix asks for the negative of the absolute value, so 3 and -3 both give -3.
    EXPECT_EQ(prs_get_num_var_a_suffix("V2A", &value), 0);
    EXPECT_EQ(value, -3);
    hst_set_num("V2", 0, -3);
    EXPECT_EQ(prs_get_num_var_a_suffix("v2a", &value), 0);
    EXPECT_EQ(value, -3);
    EXPECT_TRUE(lines().empty());
    // V2 lacks the suffix, and the other two leave no numeric variable once it is taken off. Each
    // word gives status 1 and one message, which is why the capture is cleared on every round.
    for (const char *word : {"V2", "QA", "A"}) {
        out_.clear();
        EXPECT_EQ(prs_get_num_var_a_suffix(word, &value), 1) << word;
        EXPECT_EQ(lines().size(), 1u) << word;
    }
}

TEST_F(NumberedVariablesTest, ArgumentValuesAreSavedAndWrittenBack) {
    for (const char *name : {"V1", "V2", "V3"}) numeric(name, 10);
    hst_set_num("V2", 0, 20);
    VarValueList range;
    // Kind 10 is used here for a run of numeric variables, from V1 up to the number in last. The
    // saved values stay in the list until they are written back.
    range.kind = 10;
    range.name = "V1";
    range.last = 3;
    var_save_values(range);
    EXPECT_EQ(range.count, 3);
    hst_set_num("V1", 0, 0);
    hst_set_num("V2", 0, 0);
    var_restore_values(range);
    EXPECT_EQ(value_of("V1"), 10);
    EXPECT_EQ(value_of("V2"), 20);
    // Writing back also empties the list, so the same values cannot be restored twice.
    EXPECT_EQ(range.count, 0);
    EXPECT_TRUE(range.numbers.empty());

    int st = 0;
    var_decl_str_array("SA", 2, 1, 2, &st);
    hst_set_str("SA", 2, "kept");
    VarValueList element;
    // Kind 8 is used with a single string element, which is chosen by index and needs no last.
    element.kind = 8;
    element.name = "SA";
    element.index = 2;
    var_save_values(element);
    hst_set_str("SA", 2, "changed");
    var_restore_values(element);
    char text[133];
    hst_get_str("SA", 2, text);
    EXPECT_STREQ(text, "kept");

    VarValueList other;
    // A kind that holds no variables to save leaves the list empty and is not an error.
    other.kind = 3;
    var_save_values(other);
    EXPECT_EQ(other.count, 0);
}

TEST_F(NumberedVariablesTest, RangeCopiesWalkBothSides) {
    int st = 0;
    var_decl_num_array("SRC", 3, 1, 2, &st);
    hst_set_num("SRC", 1, 1);
    hst_set_num("SRC", 2, 2);
    for (const char *name : {"V1", "V2", "V3"}) numeric(name, 0);
    // The source array ends after two elements: the copy stops there.
    EXPECT_EQ(var_copy_values(4, VarSlot{"SRC", 1, 0}, VarSlot{"V1", 0, 3}, VarValue{}), -1);
    EXPECT_EQ(value_of("V1"), 1);
    EXPECT_EQ(value_of("V2"), 2);
    EXPECT_EQ(value_of("V3"), 0);

    // Points: an undefined source slot undefines its destination.
    const double p[3] = {5, 5, 5};
    var_decl_pnt_array("PS", 2, 1, 3, &st);
    var_decl_pnt_array("PD", 2, 1, 3, &st);
    hst_set_pnt("PS", 1, p);
    hst_set_pnt("PS", 3, p);
    // Every destination element is defined beforehand, so the status 2 of element 2 can only come
    // from the copy.
    for (int i = 1; i <= 3; ++i) hst_set_pnt("PD", i, p);
    EXPECT_EQ(var_copy_values(6, VarSlot{"PS", 1, 3}, VarSlot{"PD", 1, 3}, VarValue{}), 0);
    double out[3];
    EXPECT_EQ(hst_get_pnt("PD", 1, out), 0);
    EXPECT_EQ(hst_get_pnt("PD", 2, out), 2);
    EXPECT_EQ(hst_get_pnt("PD", 3, out), 0);
    // An unbounded point walk ends at the first slot that does not exist.
    EXPECT_EQ(var_copy_values(6, VarSlot{"PS", 1, 0}, VarSlot{"PD", 1, 0}, VarValue{}), 1);

    VarValue one;
    one.text = "single";
    var_decl_str_array("SD", 2, 1, 1, &st);
    // With an empty source slot the value passed last is stored instead of a walked one. The copy
    // returns 0 after filling the one element.
    EXPECT_EQ(var_copy_values(2, VarSlot{}, VarSlot{"SD", 1, 0}, one), 0);
    char text[133];
    hst_get_str("SD", 1, text);
    EXPECT_STREQ(text, "single");
}

}  // namespace

// The model layer stores its results and reads points through its service
// hooks, which the variable services fill when they attach.
TEST_F(NumberedVariablesTest, ModelLayerReachesTheVariablesThroughItsHooks) {
    int st = 0;
    numeric("LEN", 0);
    var_create_num_array("MASS", 4, 1, 3, &st);
    var_set_str_at_level("NAME", 4, 1, "", 0, &st);
    const double p7[3] = {1, 2, 3};
    var_set_pnt_at_level("P7", 2, 1, p7, &st);  // declared, not yet defined
    var_create_pnt_array("PTS", 3, 1, 2, &st);
    ASSERT_EQ(st, 0);
    // The calls below go through this table of functions and the results are read back with the
    // hst_ calls, which shows that both sides reach the same variables.
    ModelServiceHooks &h = model_service_hooks();
    EXPECT_EQ(h.store_number("LEN", 3, 0, 12.5), 0);
    EXPECT_EQ(value_of("LEN"), 12.5);
    EXPECT_EQ(h.store_number("MASS", 4, 2, 7), 0);
    EXPECT_EQ(value_of("MASS", 2), 7);
    EXPECT_NE(h.store_number("MASS", 4, 4, 7), 0);      // past the array's end
    EXPECT_NE(h.store_number("NOSUCH", 6, 0, 1), 0);    // no variable of the name
    const std::string long_text(200, 'a');
    // The text is cut to 131 characters without a failure, so the caller gets 0 even though part
    // of it is gone.
    EXPECT_EQ(h.store_text("NAME", 4, 0, long_text.c_str(), int(long_text.size())), 0);
    char text[133] = "";
    hst_get_str("NAME", 0, text);
    EXPECT_EQ(std::string(text), std::string(131, 'a'));
    double q[3] = {0, 0, 0};
    // The reading hooks return 1 for a point with a value and 0 otherwise, while the storing hooks
    // return 0 for success. P7 is declared at this moment but has no value, so it counts as not
    // found, just as the missing P8 does below.
    EXPECT_EQ(h.numbered_point(7, 0, q), 0);
    EXPECT_EQ(h.store_point("P7", 2, 0, p7), 0);
    EXPECT_EQ(h.numbered_point(7, 0, q), 1);
    EXPECT_EQ(q[2], 3);
    EXPECT_EQ(h.numbered_point(8, 0, q), 0);             // P8 is not defined
    EXPECT_EQ(h.point_element("PTS", 3, 1, q), 0);       // element not defined yet
    EXPECT_EQ(h.store_point("PTS", 3, 1, p7), 0);
    EXPECT_EQ(h.point_element("PTS", 3, 1, q), 1);
    char name[16];
    // The numbers run through X, Y and Z first and then the V names, so n above 3 gives V(n-3): 4
    // is V1 and 12 is V9. This is the reverse of what parse_v_name returns.
    const struct { int n; const char *name; } names[] = {{1, "X"}, {3, "Z"}, {4, "V1"}, {12, "V9"}};
    for (const auto &c : names) {
        const int length = h.numbered_number_name(c.n, name);
        // The text is built from the returned length, so the check does not rely on a zero byte
        // after the name.
        EXPECT_EQ(std::string(name, size_t(length)), c.name);
    }
}

// The model-file header asks after P1..P9999 through its own hook, which
// skips the general name reading: it must find what that reading finds.
TEST_F(NumberedVariablesTest, HeaderPointsAgreeWithTheReadingOfTheirNames) {
    int st = 0;
    const double defined[3] = {1, 2, 3}, later[3] = {4, 5, 6};
    var_set_pnt_at_level("P7", 2, 1, defined, &st);
    hst_set_pnt("P7", 0, defined);
    var_set_pnt_at_level("P8", 2, 1, defined, &st);  // declared, never given a value
    // The name is given with a small letter and a blank, yet it has to end up as P123, since the
    // hook is asked by number alone.
    var_set_pnt_at_level("p 123", 5, 1, later, &st);
    hst_set_pnt("P123", 0, later);
    // This is the largest value an int can hold, so it shows whether the hook forms the name
    // without overflowing.
    var_set_pnt_at_level("P2147483647", 11, 1, later, &st);
    hst_set_pnt("P2147483647", 0, later);
    ASSERT_EQ(st, 0);
    int (*header_point)(int, double[3]) = model_file_hooks().point_variable;
    ASSERT_NE(header_point, nullptr);
    // 7, 123 and the largest number have values, and 8 is declared without one. 12 and 321
    // resemble 123 but do not exist, so a comparison of only some digits would show. 0 and -7 give
    // names that belong to no variable declared here.
    for (int number : {7, 8, 9, 12, 123, 321, 2147483647, 0, -7}) {
        char name[16];
        const int length = std::snprintf(name, sizeof name, "P%d", number);
        double by_name[3] = {-1, -1, -1}, by_hook[3] = {-1, -1, -1};
        int level = 0, status = 1;
        keppts(name, &length, by_name, &level, &status);
        const int found = header_point(number, by_hook);
        // The two readings report success in opposite ways: keppts by status 0, the hook by
        // returning 1.
        EXPECT_EQ(found, status == 0 ? 1 : 0) << name;
        if (found) {
            EXPECT_EQ(std::memcmp(by_hook, by_name, sizeof by_hook), 0) << name;
        }
    }
    double p[3];
    // The loop only proves that both readings agree. These fixed expectations rule out that they
    // agree on a wrong answer.
    EXPECT_EQ(header_point(123, p), 1);
    EXPECT_EQ(p[0], 4);
    EXPECT_EQ(header_point(8, p), 0);
    EXPECT_EQ(header_point(12, p), 0);
}
