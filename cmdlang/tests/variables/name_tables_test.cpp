// The alias, trace, parameter and number tables; an alias expands before
// the command table is consulted.
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/alias_table.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/variables/number_tables.h"
#include "cmdlang/statements/parameter_table.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

using NameTablesTest = VariablesTest;

std::string alias_of(const char *name) {
    char text[133] = "";
    int length = -1, status = -1;
    alias_get(name, int(std::strlen(name)), text, &length, &status);
    if (status != 0) return "<none>";
    EXPECT_EQ(length, int(std::strlen(text)));
    return text;
}

// The status is 0 when the alias was stored and 1 when its name was refused.
int set_alias(const char *name, const char *text) {
    int status = -1;
    alias_set(name, int(std::strlen(name)), text, int(std::strlen(text)), &status);
    return status;
}

TEST_F(NameTablesTest, AliasesAreKeyedByNormalisedNames) {
    // Names lose their blanks and case before they are stored or looked up, so "my go", "MYGO" and
    // "m y g o" are one entry. A name must begin with a letter and have at most 67 characters.
    EXPECT_EQ(set_alias("my go", "draw x"), 0);
    EXPECT_EQ(alias_of("MYGO"), "draw x");
    EXPECT_EQ(set_alias("MYGO", "draw y"), 0);  // replaces the text
    EXPECT_EQ(alias_of("m y g o"), "draw y");
    EXPECT_EQ(set_alias("9X", "a"), 1);
    EXPECT_EQ(set_alias(std::string(68, 'L').c_str(), "a"), 1);
    EXPECT_EQ(set_alias(std::string(67, 'L').c_str(), "a"), 0);

    // AF and DN share a bucket; deleting the first leaves the second.
    set_alias("AF", "first");
    set_alias("DN", "second");
    int status = -1;
    alias_delete("AF", 2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(alias_of("DN"), "second");
    EXPECT_EQ(alias_of("AF"), "<none>");
    alias_delete("AF", 2, &status);
    EXPECT_EQ(status, 1);

    // The walk keeps its position in the table and must be set back to the start first; a status
    // other than 0 ends it.
    alias_rewind();
    std::vector<std::string> names;
    char name[68], text[133];
    int name_length = 0, text_length = 0;
    for (alias_next(name, &name_length, text, &text_length, &status); status == 0;
         alias_next(name, &name_length, text, &text_length, &status))
        names.push_back(name);
    EXPECT_EQ(names.size(), 3u);  // MYGO, the long one, DN
}

TEST_F(NameTablesTest, AnAliasExpandsBeforeCommandLookup) {
    set_alias("DRAW", "ZOOM 2");  // an alias wins over the command of its name
    open_level("draw\n");
    EXPECT_EQ(cmd_yylex(), ';');  // the typed statement ends empty...
    set_lex_mode(0);
    int zoom = 0;
    // The code of ZOOM is taken from the command table, so the test does not depend on its number.
    ASSERT_EQ(cmd_table_lookup("ZOOM", nullptr, &zoom, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(cmd_yylex(), zoom);  // ...and the alias text is read next
}

TEST_F(NameTablesTest, TraceEntriesAreStoredAsPassed) {
    TraceRecord r{};
    std::strcpy(r.before, "b");
    std::strcpy(r.after, "a");
    r.words[2] = 7;
    int status = -1;
    // The name is compared as it is spelled, in contrast to aliases: "DRAW" does not find the
    // entry stored as "draw".
    trace_set("draw", &r, &status);  // event names are not normalised
    EXPECT_EQ(status, 0);
    TraceRecord got{};
    trace_get("DRAW", &got, &status);
    EXPECT_EQ(status, 1);
    trace_get("draw", &got, &status);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(got.before, "b");
    EXPECT_EQ(got.words[2], 7);
    trace_delete("draw", &status);
    EXPECT_EQ(status, 0);
    trace_delete("draw", &status);
    EXPECT_EQ(status, 1);
    // The interpreter's hooks reach the same table.
    std::strcpy(r.before, "hooked");
    hook_trace_set("$X", &r);
    trace_get("$X", &got, &status);
    EXPECT_STREQ(got.before, "hooked");
    // The hook returns 1 when the entry is found, whereas trace_get reports the same by status 0.
    EXPECT_EQ(hook_trace_get("$X", &got), 1);
}

TEST_F(NameTablesTest, ParametersKeepInnerBlanksAndLoseTrailingOnes) {
    int status = -1;
    // The length of 12 includes the two trailing blanks, which are dropped. The inner blank is
    // part of the name, so LINEWIDTH is another parameter, although case and outer blanks do not
    // matter when reading.
    param_set("line width  ", 12, "0.5", 3, &status);
    EXPECT_EQ(status, 0);
    param_set(" x", 2, "1", 1, &status);
    EXPECT_EQ(status, 1);  // the first character must be a letter
    char text[133];
    int length = 0;
    param_get("  LINE WIDTH ", 13, text, &length, &status);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(text, "0.5");
    param_get("LINEWIDTH", 9, text, &length, &status);
    EXPECT_EQ(status, 1);
    param_set("ABCDEFGHIJKLMNOPQ", 17, "long", 4, &status);
    // The name was stored with 17 characters and cut to 15, so it is found under its first 15, A
    // to O.
    param_get("ABCDEFGHIJKLMNO", 15, text, &length, &status);  // kept to 15 characters
    EXPECT_EQ(status, 0);
    param_delete("line width", 10, &status);
    EXPECT_EQ(status, 0);
    param_clear();
    param_rewind();
    char name[16];
    // After the clear the walk ends at once with status 1, so one variable can serve for both
    // lengths.
    param_next(name, &length, text, &length, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(NameTablesTest, NumberTablesHandOutANewSequenceOnEveryAdd) {
    int first = 0, second = 0, got = 0, status = -1;
    // Adding a key that exists gives it a new number, and a read returns the latest one.
    number_add_a(5, &first, &status);
    number_add_a(5, &second, &status);
    EXPECT_NE(first, second);
    number_get_a(5, &got, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(got, second);
    number_get_a(9, &got, &status);  // above the highest key
    EXPECT_EQ(status, 1);
    number_add_a(2, &got, &status);
    // The number counts the adds to this table and has nothing to do with the key: this is the
    // third add, made with key 2. The highest value asked for below is a key, so it stays 5.
    EXPECT_EQ(got, 3);
    EXPECT_EQ(number_highest_a(), 5);
    number_get_b(2, &got, &status);  // the tables are separate
    EXPECT_EQ(status, 1);
    number_delete_a(5, &status);
    EXPECT_EQ(status, 0);
    number_delete_a(5, &status);
    EXPECT_EQ(status, 1);
    number_get_a(5, &got, &status);
    EXPECT_EQ(status, 1);

    int value = -1;
    inilig();
    // With nothing in the table walked here, the first step after the start already reports the
    // end by status 1.
    nexlig(&value, &status);
    EXPECT_EQ(status, 1);
}

}  // namespace
