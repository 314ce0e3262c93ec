// Declarations: the items of NUMERICS, STRINGS, POINTS and DATABASE as the
// grammar feeds them, their refusals and messages, ranges, array sizes and
// re-declaration in a nested level.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/variables/declarations.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// These are the numbers hst_decl_type expects. DATABASE is a statement of its own, but its items
// are declared as strings.
enum { NUMERICS = 1, STRINGS = 2, POINTS = 3, DATABASE = 4 };

// One statement, item by item as the grammar calls the exports: NAME,
// NAME[size], NAME\NAME2 or NAME\number.
void declare(int kind, const std::vector<std::string> &items) {
    // The kind is set once and holds for every item that follows. Each item then needs its name
    // first, next its size or range end, and hst_decl_exe last, since that call carries out what
    // the earlier ones gathered.
    hst_decl_type(kind);
    for (const std::string &item : items) {
        const size_t bracket = item.find('['), slash = item.find('\\');
        // npos is the largest value of its type, so the smaller of the two positions is the one
        // that occurs, and with neither present the whole item is the name.
        hst_decl_name(item.substr(0, std::min(bracket, slash)).c_str());
        if (bracket != std::string::npos) hst_decl_size(std::atoi(item.c_str() + bracket + 1));
        if (slash != std::string::npos) {
            const std::string end = item.substr(slash + 1);
            if (std::isdigit(static_cast<unsigned char>(end[0]))) {
                decl_set_range_end(1, std::atoi(end.c_str()));
            } else {
                // The end of a range may be a name as well; V5 is handed over as a second name,
                // and the call after it with 0, 0 takes the end from that name.
                hst_decl_name(end.c_str());
                decl_set_range_end(0, 0);
            }
        }
        hst_decl_exe();
    }
}

class DeclarationsTest : public VariablesTest {
protected:
    // The error lines printed so far, then forgotten.
    std::vector<std::string> errors() {
        // The lines are copied before the capture is cleared, so each check sees only what was
        // printed since the last one.
        std::vector<std::string> all = lines();
        out_.clear();
        return all;
    }
};

TEST_F(DeclarationsTest, ASecondDeclarationInTheSameLevelIsRefused) {
    declare(NUMERICS, {"A", "A", "B"});
    EXPECT_EQ(errors(), std::vector<std::string>{"(E) variable already declared: A"});
    EXPECT_EQ(var_type_of("B"), kVarNum);  // the items after a failed one go on
    EXPECT_EQ(get_iferr(), 3);
    // The same name under another kind gets its own message, so the two refusals can be told
    // apart.
    declare(STRINGS, {"A"});
    EXPECT_EQ(errors(), std::vector<std::string>{"(E) Variable already defined with different type: A"});
}

TEST_F(DeclarationsTest, RangesDeclareNumberedVariablesAndRaiseTheHighestNumber) {
    declare(NUMERICS, {"V1\\V5"});
    for (const char *name : {"V1", "V3", "V5"}) EXPECT_EQ(var_type_of(name), kVarNum) << name;
    EXPECT_EQ(var_type_of("V6"), kVarNone);
    int v = 0, s = 0, p = 0;
    get_highest_numbered_vars(&v, &s, &p);
    EXPECT_EQ(v, 5);
    // The end is given as a bare number, so the letter comes from the first name and P2, P3 and P4
    // are declared.
    declare(POINTS, {"P2\\4"});
    get_highest_numbered_vars(&v, &s, &p);
    EXPECT_EQ(p, 4);
    EXPECT_EQ(v, 5);
    // Each name of the range is refused separately, which gives three messages, and the highest
    // number stays 5 from the first range.
    declare(NUMERICS, {"V1\\V3"});  // all exist already: no rise
    get_highest_numbered_vars(&v, &s, &p);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(errors().size(), 3u);  // V1..V3 already declared

    declare(NUMERICS, {"V5\\V5"});
    declare(STRINGS, {"V1\\V3"});  // the letter does not fit the kind (and V is taken)
    declare(DATABASE, {"S1\\S2"});
    const std::vector<std::string> e = errors();
    // Stops the test before e[0] is read from a list that might be empty.
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].rfind("(E) invalid declaration", 0), 0u) << e[0];
    EXPECT_EQ(var_type_of("S2"), kVarStr);
}

TEST_F(DeclarationsTest, SizeZeroDeletesAnArrayOfThisLevel) {
    declare(NUMERICS, {"A[3]"});
    EXPECT_EQ(var_type_of("A"), kVarNumArray);
    // The array grows from three to five elements without an error, which the read of element 5
    // confirms. A plain variable declared twice would be refused.
    declare(NUMERICS, {"A[5]"});  // an existing array of this level is resized
    double v = 0;
    EXPECT_EQ(hst_get_num("A", 5, &v), 0);
    declare(NUMERICS, {"A[0]"});
    EXPECT_EQ(var_type_of("A"), kVarNone);
    EXPECT_TRUE(errors().empty());
    // The array is already gone, so there is nothing left to delete and size 0 is now an error.
    declare(NUMERICS, {"A[0]"});
    EXPECT_EQ(errors().at(0).rfind("(E) invalid declaration", 0), 0u);
    declare(NUMERICS, {"B[-1]"});
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(var_type_of("B"), kVarNone);
}

TEST_F(DeclarationsTest, NamesOfOtherKindsReservedWordsAndLongNamesAreRefused) {
    // A letter followed only by digits is tied to one kind, so P3 is refused for a string, but P3X
    // is an ordinary name. PI and wt are reserved in either case. The last two rows lie on both
    // sides of the limit of 14 characters.
    const struct {
        int kind;
        const char *name;
        bool accepted;
    } cases[] = {
        {STRINGS, "P3", false}, {STRINGS, "P3X", true}, {STRINGS, "V12", false}, {STRINGS, "S4", true},
        {NUMERICS, "S3", false}, {NUMERICS, "P", false}, {NUMERICS, "V7", true}, {NUMERICS, "PI", false},
        {NUMERICS, "n", true},   {POINTS, "V2", false},  {POINTS, "N", false},   {POINTS, "AJ", false},
        {POINTS, "PT", true},    {DATABASE, "P1", false}, {NUMERICS, "wt", false},
        {NUMERICS, "ABCDEFGHIJKLMN", true}, {NUMERICS, "ABCDEFGHIJKLMNO", false},
    };
    for (const auto &c : cases) {
        hst_decl_type(c.kind);
        EXPECT_EQ(hst_decl_name(c.name), c.accepted ? 1 : 0) << c.name;
        // After a refused name hst_decl_exe returns 0 and prints nothing more, which is why a
        // refused case has exactly one message.
        EXPECT_EQ(hst_decl_exe(), c.accepted ? 1 : 0) << c.name;
        const std::vector<std::string> e = errors();
        EXPECT_EQ(e.size(), c.accepted ? 0u : 1u) << c.name;
    }
    hst_decl_type(NUMERICS);
    hst_decl_name("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(errors(), std::vector<std::string>{"(E) variable name too long (at most 14 characters): ABCDEFGHIJKLMNOP"});
    hst_decl_type(STRINGS);
    hst_decl_name("V3");
    EXPECT_EQ(errors(), std::vector<std::string>{"(E) reserved name, not allowed for a variable of this type: V3"});
    // A bare S may name a string but not an array.
    hst_decl_type(STRINGS);
    EXPECT_EQ(hst_decl_name("S"), 1);
    // The name alone was accepted; the refusal of the size makes the whole item fail, so the call
    // below declares nothing.
    EXPECT_EQ(hst_decl_size(4), 0);
    EXPECT_EQ(hst_decl_exe(), 0);
}

TEST_F(DeclarationsTest, DeclaredPointsAndStringsStartEmpty) {
    declare(POINTS, {"Q", "PA[2]"});
    double p[3];
    // The status 2 means that the point exists but has no value yet; it is not the status of a
    // missing name.
    EXPECT_EQ(hst_get_pnt("Q", 0, p), 2);
    EXPECT_EQ(hst_get_pnt("PA", 2, p), 2);
    declare(POINTS, {"Q"});  // an undefined point exists all the same
    EXPECT_EQ(errors().size(), 1u);
    declare(DATABASE, {"QS", "QA[3]"});
    // The buffer starts as "x", so the empty text can only have come from the read.
    char text[133] = "x";
    EXPECT_EQ(hst_get_str("QS", 0, text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(var_type_of("QA"), kVarStrArray);
}

TEST_F(DeclarationsTest, ADeclarationInANestedLevelHidesTheOuterValue) {
    declare(NUMERICS, {"B"});
    hst_set_num("B", 0, 4);
    var_push_level();
    // The check for duplicates looks at the current level alone, so this second B is accepted and
    // starts at 0. The 9 stored next goes to the inner B, and popping the level brings back the 4.
    declare(NUMERICS, {"B", "INNER"});
    double v = -1;
    hst_get_num("B", 0, &v);
    EXPECT_EQ(v, 0);
    hst_set_num("B", 0, 9);
    var_pop_level();
    hst_get_num("B", 0, &v);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(var_type_of("INNER"), kVarNone);
    EXPECT_TRUE(errors().empty());
}

TEST_F(DeclarationsTest, PendingItemForProcedures) {
    int kind = 0, flag = -1, end = -1;
    char name[16];
    hst_decl_type(DATABASE);
    hst_decl_name("S2");
    // The second name is kept as the end of a range and does not replace S2.
    hst_decl_name("S9");
    decl_set_range_end(0, 0);
    decl_pending_get(&kind, name, &flag, &end);
    EXPECT_EQ(kind, STRINGS);
    EXPECT_STREQ(name, "S2");
    // The flag tells how to read the end: 0 for the last number of a range, here 9 from S9, and 1
    // for the size of an array.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(end, 9);
    hst_decl_exe();
    hst_decl_name("ARR");
    hst_decl_size(4);
    decl_pending_get(&kind, name, &flag, &end);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(end, 4);
    // With 0 as the start, the number in the name is used: 3 to 9 makes 7. A start that is not 0
    // takes its place: 2 to 5 makes 4.
    EXPECT_EQ(decl_range_count("V3", 0, 9), 7);
    EXPECT_EQ(decl_range_count("V3", 2, 5), 4);
}

}  // namespace
