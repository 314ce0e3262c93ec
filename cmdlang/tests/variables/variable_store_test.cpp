// The variable store: names and kinds, the hash and the listing order it
// fixes, creation levels with outer values put back, resizing, deleting.
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/variables/name_table.h"
#include "cmdlang/variables/query_strings.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// Gives back the status of the store: 0 when it worked, 1 for a bad name, 2 when the name belongs
// to another kind. The -9 shows a call that never set it. Unlike the modifies, this creates the
// variable.
int set_num(const char *name, double value, int level = 1) {
    int status = -9;
    var_set_num_at_level(name, int(std::strlen(name)), level, value, &status);
    return status;
}

int set_str(const char *name, const char *text, int level = 1) {
    int status = -9;
    var_set_str_at_level(name, int(std::strlen(name)), level, text, int(std::strlen(text)), &status);
    return status;
}

double num(const char *name) {
    double v = -999;
    EXPECT_EQ(hst_get_num(name, 0, &v), 0) << name;
    return v;
}

// Index 0 reads a plain string, 1 upwards an element. The status is not checked, so a failed read
// shows as a wrong text in the caller's comparison.
std::string str(const char *name, int index = 0) {
    char text[133];
    hst_get_str(name, index, text);
    return text;
}

// Collects the plain numbers in walk order. It rewinds first, because the walk's position is kept
// by the store and shared between callers, and it leaves the walk at its end.
std::vector<std::string> numeric_names() {
    std::vector<std::string> names;
    var_rewind_all();
    // Fits the longest numeric name, 19 characters, and its terminator.
    char name[20];
    int length = 0, level = 0, status = 0;
    double value = 0;
    for (;;) {
        var_next_num(name, &length, &value, &level, &status);
        if (status != 0) break;
        EXPECT_EQ(length, int(std::strlen(name)));
        names.push_back(name);
    }
    return names;
}

using VariableStoreTest = VariablesTest;

TEST_F(VariableStoreTest, HashTakesBytesAsSigned) {
    EXPECT_EQ(var_hash("A"), 65);
    EXPECT_EQ(var_hash("AB"), 61);  // 65 * 31 + 66 = 2081
    // The sum is taken modulo 101: 86 * 31 + 49 = 2715, and 2715 - 26 * 101 = 89.
    EXPECT_EQ(var_hash("V1"), 89);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(var_hash("\xE9" "A"), 26);  // -23 * 31 + 65, read unsigned; 16 if the byte were unsigned
    EXPECT_EQ(var_hash("ZZZZZZZZZZ"), 48);  // the 32-bit product wraps
}

TEST_F(VariableStoreTest, ListingRunsByBucketAndNewestFirstWithinABucket) {
    // BK and ES share bucket 0, A and AF bucket 65; AB is in bucket 61.
    for (const char *name : {"A", "BK", "AB", "ES", "AF"}) ASSERT_EQ(set_num(name, 1), 0);
    // Bucket 0 comes first with ES before the older BK, then AB from bucket 61, then AF before the
    // older A from bucket 65.
    EXPECT_EQ(numeric_names(), (std::vector<std::string>{"ES", "BK", "AB", "AF", "A"}));
    // The walk stays at its end until rewound.
    char name[20];
    int length = 0, level = 0, status = 0;
    double value = 0;
    var_next_num(name, &length, &value, &level, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(VariableStoreTest, NamesAreNormalisedAndBelongToOneKind) {
    char out[40];
    // Both the blanks and the case go, and the result is the new length: five characters in, two
    // left.
    EXPECT_EQ(var_normalize_name(out, " v 1 ", 5), 2);
    EXPECT_STREQ(out, "V1");
    const struct {
        const char *name;
        int status;
    } cases[] = {
        {"x 1", 0}, {"1X", 1}, {"   ", 1}, {"", 1}, {"_A", 1},
        {"ABCDEFGHIJKLMNOPQRS", 0},   // 19 characters: a numeric name's field is full
        {"ABCDEFGHIJKLMNOPQRST", 1},  // 20: too long
    };
    // A blank inside a name is dropped, but a name must begin with a letter: a digit, an
    // underscore or nothing at all gives 1.
    for (const auto &c : cases) EXPECT_EQ(set_num(c.name, 2), c.status) << c.name;
    EXPECT_EQ(var_type_of("X1"), kVarNum);

    ASSERT_EQ(set_num("A", 1), 0);
    // The name a is the same as A, which is already a number. Status 2 refuses the second kind,
    // and the number is left in place.
    EXPECT_EQ(set_str("a", "text"), 2);
    EXPECT_EQ(var_type_of("A"), kVarNum);
    int status = 0;
    EXPECT_EQ(var_decl_str_array("A", 1, 1, 3, &status), nullptr);
    EXPECT_EQ(status, 2);
    // Array names hold at most 15 characters; counts start at 1.
    var_decl_num_array("ABCDEFGHIJKLMNOP", 16, 1, 3, &status);
    EXPECT_EQ(status, 1);
    var_decl_num_array("Q", 1, 1, 0, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(VariableStoreTest, ClosingADeclaringLevelRestoresOuterValuesOfEveryKind) {
    const double p1[3] = {1, 2, 3}, p9[3] = {9, 9, 9};
    int st = 0;
    ASSERT_EQ(set_num("V1", 1), 0);
    ASSERT_EQ(set_str("T", "outer"), 0);
    var_set_pnt_at_level("P", 1, 1, p1, &st);
    ASSERT_EQ(hst_set_pnt("P", 0, p1), 0);
    var_decl_num_array("NA", 2, 1, 2, &st);
    hst_set_num("NA", 2, 5);
    var_decl_str_array("SA", 2, 1, 2, &st);
    hst_set_str("SA", 1, "one");
    var_decl_pnt_array("PA", 2, 1, 1, &st);
    hst_set_pnt("PA", 1, p1);

    // Returns the level just opened. The calls that follow name level 2 explicitly and must match
    // it.
    EXPECT_EQ(var_push_level(), 2);
    ASSERT_EQ(set_num("V1", 7, 2), 0);
    ASSERT_EQ(set_str("T", "inner", 2), 0);
    var_set_pnt_at_level("P", 1, 2, p9, &st);
    // The inner arrays have other sizes than the outer ones (4 for 2, 1 for 2, 3 for 1), so
    // closing the level has to bring back the counts as well as the values.
    var_decl_num_array("NA", 2, 2, 4, &st);
    var_decl_str_array("SA", 2, 2, 1, &st);
    var_decl_pnt_array("PA", 2, 2, 3, &st);
    ASSERT_EQ(set_num("W", 3, 2), 0);
    // Without this mark the pop would leave the variables of the level standing.
    var_mark_level_declared();
    EXPECT_EQ(num("V1"), 7);
    EXPECT_EQ(str("T"), "inner");
    double p[3];
    EXPECT_EQ(hst_get_pnt("P", 0, p), 2);  // re-created points are undefined

    EXPECT_EQ(var_pop_level(), 1);
    EXPECT_EQ(num("V1"), 1);
    EXPECT_EQ(str("T"), "outer");
    // The outer point returns with its defined state too, though the inner one was never defined.
    ASSERT_EQ(hst_get_pnt("P", 0, p), 0);
    EXPECT_EQ(p[2], 3);
    double v = 0;
    EXPECT_EQ(hst_get_num("NA", 2, &v), 0);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(hst_get_num("NA", 3, &v), -1);  // back to two elements
    EXPECT_EQ(str("SA", 1), "one");
    EXPECT_EQ(hst_get_pnt("PA", 1, p), 0);
    EXPECT_EQ(hst_get_pnt("PA", 2, p), 1);
    // W had no outer value to go back to, so it is deleted.
    EXPECT_EQ(var_type_of("W"), kVarNone);
    EXPECT_EQ(var_type_of("V1"), kVarNum);
}

TEST_F(VariableStoreTest, OuterPlainStringStaysPlainAfterAnInnerQueryString) {
    int st = 0;
    ASSERT_EQ(set_str("Q", "select x"), 0);
    var_push_level();
    // Hides the plain string with a query string of the same name, so the kind flag has to be put
    // back along with the text.
    var_set_query_str_at_level("Q", 1, 2, "select y", 8, &st);
    var_mark_level_declared();
    var_pop_level();
    // With the query switch off a query string reads as its statement too;
    // the flag shows when the switch is on and no database link answers.
    query_switch_set(1);
    EXPECT_EQ(str("Q"), "select x");
    // An attempt to run the text as a query without a link would have printed an error line.
    EXPECT_TRUE(lines().empty());
}

TEST_F(VariableStoreTest, UndeclaredLevelsKeepTheirVariables) {
    var_push_level();
    // Made at level 2, but the level is never marked as declared, so the pop lowers the level and
    // keeps the variable.
    ASSERT_EQ(set_num("KEEP", 4, 2), 0);
    var_pop_level();
    EXPECT_EQ(var_get_creation_level(), 1);
    EXPECT_EQ(num("KEEP"), 4);
}

TEST_F(VariableStoreTest, PopAtLevelOneAndClosingAllLevels) {
    ASSERT_EQ(set_num("L1", 1), 0);
    var_mark_level_declared();
    // Level 1 cannot be popped: the level stays at 1 and L1 survives, even with the level marked.
    EXPECT_EQ(var_pop_level(), 1);
    EXPECT_EQ(var_type_of("L1"), kVarNum);

    var_push_level();
    var_push_level();
    var_push_level();
    // Three pushes gave level 4. One level is closed and the walk stops at 3, one above the number
    // passed.
    var_pop_to_level(2);  // closes while the level is above 3
    EXPECT_EQ(var_get_creation_level(), 3);
    // Goes further than a pop at level 1: L1 is removed as well.
    var_close_all_levels();
    EXPECT_EQ(var_get_creation_level(), 1);
    EXPECT_EQ(var_type_of("L1"), kVarNone);
}

TEST_F(VariableStoreTest, RestoreStopsAtASavedVariableThatWasDeleted) {
    ASSERT_EQ(set_num("G", 1), 0);
    ASSERT_EQ(set_num("H", 2), 0);
    var_push_level();
    ASSERT_EQ(set_num("G", 10, 2), 0);
    ASSERT_EQ(set_num("H", 20, 2), 0);
    int status = 0;
    // H is deleted after its outer value 2 was saved, so the restore finds nothing to put that
    // value back into.
    var_delete_num("H", &status);
    EXPECT_EQ(status, 0);
    var_restore_level(2, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(num("G"), 10);  // H was saved last and stopped the walk
    // The restore did not make H again, so deleting it a second time gives 1.
    var_delete_num("H", &status);
    EXPECT_EQ(status, 1);
}

TEST_F(VariableStoreTest, PointWalkSkipsUndefinedPoints) {
    const double p[3] = {1, 1, 1};
    int status = 0;
    var_set_pnt_at_level("PA", 2, 1, p, &status);
    var_set_pnt_at_level("PB", 2, 1, p, &status);
    // Gives PB a value and leaves PA undefined, although both were created with coordinates.
    hst_set_pnt("PB", 0, p);
    auto walk = [] {
        std::vector<std::string> names;
        var_rewind_all();
        char name[20];
        int length = 0, level = 0, st = 0;
        double point[3];
        for (var_next_pnt(name, &length, point, &level, &st); st == 0; var_next_pnt(name, &length, point, &level, &st))
            names.push_back(name);
        return names;
    };
    EXPECT_EQ(walk(), std::vector<std::string>{"PB"});
    hst_set_pnt("PA", 0, p);
    EXPECT_EQ(walk().size(), 2u);
}

TEST_F(VariableStoreTest, ResizeKeepsElementsUpToTheSmallerCount) {
    int status = 0;
    var_decl_num_array("R", 1, 1, 3, &status);
    for (int i = 1; i <= 3; ++i) hst_set_num("R", i, i * 10);
    // Returns the new count. Elements 1 to 3 keep 10, 20 and 30, and the added 4 and 5 read as 0.
    EXPECT_EQ(var_resize_num_array("R", 1, 5, &status), 5);
    EXPECT_EQ(status, 0);
    double v = -1;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(hst_get_num("R", i, &v), 0);
        EXPECT_EQ(v, i <= 3 ? i * 10 : 0) << i;
    }
    EXPECT_EQ(var_resize_num_array("R", 1, 2, &status), 2);
    EXPECT_EQ(hst_get_num("R", 3, &v), -1);
    EXPECT_EQ(hst_get_num("R", 2, &v), 0);
    EXPECT_EQ(v, 20);

    set_num("N", 1);
    // N is a number, so the string resize refuses with status 2 and a count of 0; a missing name
    // gives 1.
    EXPECT_EQ(var_resize_str_array("N", 1, 2, &status), 0);
    EXPECT_EQ(status, 2);
    var_resize_pnt_array("NONE", 4, 2, &status);
    EXPECT_EQ(status, 1);

    // Re-creating at its own level gives storage for the new count.
    var_decl_str_array("SA", 2, 1, 2, &status);
    var_decl_str_array("SA", 2, 1, 6, &status);
    EXPECT_EQ(hst_set_str("SA", 6, "last"), 0);
    EXPECT_EQ(str("SA", 6), "last");
}

TEST_F(VariableStoreTest, DeletingOneOfABucketLeavesTheOthers) {
    // Newest first, the bucket now reads A, GV, DN, AF, so the two deletions take one from the
    // middle and one from the head.
    for (const char *name : {"AF", "DN", "GV", "A"}) ASSERT_EQ(set_num(name, 1), 0);  // all in bucket 65
    int status = 0;
    var_delete_num("DN", &status);
    EXPECT_EQ(status, 0);
    var_delete_num("A", &status);  // the newest, at the head
    EXPECT_EQ(status, 0);
    EXPECT_EQ(numeric_names(), (std::vector<std::string>{"GV", "AF"}));
    // Deleting while walking is safe after a rewind.
    var_rewind_all();
    char name[20];
    int length = 0, level = 0;
    double value = 0;
    var_next_num(name, &length, &value, &level, &status);
    // Takes away GV, the variable the walk has just returned. The rewind at the start of
    // numeric_names means the walk does not go on from it.
    var_delete_num(name, &status);
    EXPECT_EQ(numeric_names(), std::vector<std::string>{"AF"});
}

}  // namespace
