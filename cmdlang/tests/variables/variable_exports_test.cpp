// The access exports: status codes on a wrong kind, a missing name and an
// index out of range; modifies never create; traces run around a modify
// and may re-enter the interpreter; query strings through the database
// link; the label of a changed point.
#include <dlfcn.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmdlang/variables/query_strings.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// A grammar that takes each line whole, records it and hands it to the
// test's action.
std::vector<std::string> g_ran;
// Called by line_grammar once a line has been recorded, so it runs in the middle of the store or
// read that started the trace. SetUp and TearDown both empty it.
std::function<void(const std::string &)> g_action;

// Handles one line per call. The line is recorded before the action runs, so g_ran keeps the order
// even when the action goes back into the variable calls. An empty line is neither recorded nor
// acted on, so a trace with one blank text leaves a single entry in g_ran.
int line_grammar() {
    char line[300];
    cmd_read_line(line);
    if (line[0]) {
        g_ran.push_back(line);
        if (g_action) g_action(line);
    }
    return 0;
}

// The database link and its process, answering from a list of lines.
std::vector<std::string> g_answer;
// Position in g_answer of the next line fake_read gives out. SetUp does not reset it, so a test
// that refills g_answer must put it back to 0 itself.
size_t g_next = 0;
int g_link_error = 0, g_write_fails = 0, g_writes = 0;

// Reports g_link_error both ways, as the return value and through set_iferr, so a test can check
// that the code is still set after the read has ended.
int fake_execute(const char *, int *) {
    set_iferr(g_link_error);
    return g_link_error;
}

// The text is compared by its given length, not by a terminator. Failure is reported through both
// output arguments with the same value, and g_writes lets a test prove that no request was sent.
void fake_write(int *, const char *text, int *length, int *error, int *status) {
    EXPECT_EQ(std::string(text, size_t(*length)), "read");
    ++g_writes;
    *error = *status = g_write_fails;
}

// Gives -1 once the lines are used up. Otherwise the result is the length of the line, including a
// trailing blank such as the one in "a|b ".
int fake_read(int *, char *buffer, int maximum, int) {
    if (g_next >= g_answer.size()) return -1;
    const std::string &line = g_answer[g_next++];
    std::snprintf(buffer, size_t(maximum), "%s", line.c_str());
    return int(line.size());
}

// Gives each test the same variables at level 1: V1 = 1, the string T, the point Q, and the arrays
// A (3 numbers), SA (2 strings) and PA (2 points). Several tests count on these sizes and on no
// other numeric variable being there.
class VariableExportsTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        g_ran.clear();
        g_action = nullptr;
        // Trace texts reach line_grammar through this hook, which is how g_ran comes to show which
        // traces ran and in what order.
        interp_hooks().parse_main_statement = line_grammar;
        int st = 0;
        var_set_num_at_level("V1", 2, 1, 1, &st);
        var_set_str_at_level("T", 1, 1, "text", 4, &st);
        // Coordinates given at creation do not define a point: Q reads with status 2 until a
        // modify stores into it.
        var_set_pnt_at_level("Q", 1, 1, origin_, &st);
        var_decl_num_array("A", 1, 1, 3, &st);
        var_decl_str_array("SA", 2, 1, 2, &st);
        var_decl_pnt_array("PA", 2, 1, 2, &st);
    }
    void TearDown() override {
        // The actions capture locals of the test by reference, so they must not outlive its body.
        g_action = nullptr;
        VariablesTest::TearDown();
    }
    // Stores a trace under a key such as "$V1" or "$A[2]". The record starts zeroed, so fields
    // other than the two texts are empty, and st starts at 1 so that a call which never sets it is
    // noticed.
    static void trace(const char *key, const char *before, const char *after) {
        TraceRecord r{};
        std::snprintf(r.before, sizeof r.before, "%s", before);
        std::snprintf(r.after, sizeof r.after, "%s", after);
        int st = 1;
        trace_set(key, &r, &st);
        ASSERT_EQ(st, 0);
    }
    const double origin_[3] = {0, 0, 0};
};

TEST_F(VariableExportsTest, ReadsReportMissingNamesWrongKindsAndIndexesOutOfRange) {
    const int one = 1, two = 2;
    // Starting values that no successful read here would give, so an output still holding one
    // shows that the call left it alone.
    int status = 9, level = -5, count = -5, text_length = -5;
    double value = -5, point[3] = {-5, -5, -5};
    char text[133] = "untouched";

    auto len = [](const char *n) { return int(std::strlen(n)); };
    const char *missing = "NOPE";
    const int lm = len(missing);
    kepval(missing, &lm, &value, &status);
    EXPECT_EQ(status, 1);
    const int lt = len("T");
    kepval("T", &lt, &value, &status);  // a string is not numeric
    EXPECT_EQ(status, 1);
    const int la = len("A");
    // A has elements 1 to 3, so 0 and 4 are the nearest indexes outside it on either side. A
    // numeric read answers -1 for them, apart from the 1 for a missing name or a wrong kind.
    for (int index : {0, 4}) {
        kepnar("A", &la, &index, &value, &level, &count, &status);
        EXPECT_EQ(status, -1) << index;
    }
    // These reads leave their outputs alone on failure. The hst_get_ forms behave differently and
    // clear theirs first.
    EXPECT_EQ(value, -5);
    EXPECT_EQ(count, -5);
    // V1 exists but is a plain number, so asking for it as an array counts as a wrong kind (1) and
    // not as a bad index (-1).
    kepnar("V1", &two, &one, &value, &level, &count, &status);
    EXPECT_EQ(status, 1);
    const int lsa = len("SA"), three = 3;
    kepsar("SA", &lsa, &three, text, &text_length, &level, &count, &status);
    EXPECT_EQ(status, -1);
    EXPECT_STREQ(text, "untouched");
    kepstr("A", &la, text, &text_length, &level, &status);
    EXPECT_EQ(status, 1);

    // Points: undefined gives 2 with the level (and count), point untouched.
    const int lq = len("Q"), lpa = len("PA");
    keppts("Q", &lq, point, &level, &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(point[0], -5);
    keppar("PA", &lpa, &two, point, &level, &count, &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(count, 2);
    // Point arrays answer 1 for an index out of range where number and string arrays answer -1.
    // Callers cannot use one test for all three.
    keppar("PA", &lpa, &three, point, &level, &count, &status);
    EXPECT_EQ(status, 1);
    const double p[3] = {1, 2, 3};
    // Storing into element 2 is what defines it: the same read gave 2 before and gives 0 after.
    modpaa("PA", &lpa, &two, p, &status);
    EXPECT_EQ(status, 0);
    keppar("PA", &lpa, &two, point, &level, &count, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(point[1], 2);

    // P0 is the origin whatever the table holds.
    int st = 0;
    // A real point P0 is made at level 1 and set to 1, 2, 3. The read below must still give the
    // origin at level 0, which shows that the name is answered before the table counts.
    var_set_pnt_at_level("P0", 2, 1, p, &st);
    ASSERT_EQ(hst_set_pnt("P0", 0, p), 0);
    // The length covers the blank in "p 0", which is dropped with the case when the name is
    // normalised to P0.
    const int lp0 = 3;
    keppts("p 0", &lp0, point, &level, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(point[0], 0);
    EXPECT_EQ(point[2], 0);
}

TEST_F(VariableExportsTest, ModifiesNeverCreateAVariable) {
    const double v = 3;
    int status = 0;
    const int lm = 4, la = 1;
    modnva("NOPE", lm, v, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(var_type_of("NOPE"), kVarNone);
    const int lt = 1;
    modnva("T", lt, v, &status);  // another kind counts as missing
    EXPECT_EQ(status, 1);
    // An index out of range gives 1 on a modify, although the same index gives -1 on a read.
    for (int index : {0, 4}) {
        modnar("A", la, index, v, &status);
        EXPECT_EQ(status, 1) << index;
    }
    const double p[3] = {1, 1, 1};
    EXPECT_EQ(hst_set_pnt("NOPOINT", 0, p), 1);
    EXPECT_EQ(hst_set_str("NOSTR", 1, "x"), 1);
    EXPECT_EQ(var_type_of("NOPOINT") + var_type_of("NOSTR"), kVarNone);

    // Index 0 addresses a plain variable and 1 upwards an element, so the same call serves V1 and
    // A.
    EXPECT_EQ(hst_set_num("V1", 0, 8), 0);
    EXPECT_EQ(hst_set_num("A", 3, 9), 0);
    double got = -1;
    EXPECT_EQ(hst_get_num("v1", 0, &got), 0);
    EXPECT_EQ(got, 8);
    EXPECT_EQ(hst_get_num("A", 3, &got), 0);
    EXPECT_EQ(got, 9);
    EXPECT_EQ(hst_get_num("NOPE", 0, &got), 1);
    EXPECT_EQ(got, 0);  // zeroed before the read
    double point[3] = {7, 7, 7};
    // Status 2 for an undefined point, as with keppts, but here the caller's 7s are replaced by
    // zeros.
    EXPECT_EQ(hst_get_pnt("Q", 0, point), 2);
    EXPECT_EQ(point[0], 0);
}

// Reads and writes remember the names they looked up last: a remembered
// name must follow its variable when it is deleted, made again or made as
// another kind, whatever its spelling, and long names that are not
// remembered read the same.
TEST_F(VariableExportsTest, ReadsAndWritesFollowAVariableDeletedAndMadeAgain) {
    double got = -1;
    // Four spellings that normalise to V1. Whichever was looked up last, the others must find the
    // same variable.
    for (const char *spelling : {"V1", "v1", "v 1", " V1"}) {
        EXPECT_EQ(hst_get_num(spelling, 0, &got), 0) << spelling;
        EXPECT_EQ(got, 1) << spelling;
    }
    int st = 1;
    var_delete_num("V1", &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(hst_get_num("v1", 0, &got), 1);
    // A remembered V1 must not accept the store after its deletion, and the modify must not make
    // the variable again either.
    EXPECT_EQ(hst_set_num("V1", 0, 5), 1);
    // The name comes back as a string. A number read through what was remembered would find the
    // wrong kind of value, so the lookup has to notice the change and answer 1.
    var_set_str_at_level("V1", 2, 1, "now text", 8, &st);
    char text[133] = "";
    EXPECT_EQ(hst_get_str("v 1", 0, text), 0);
    EXPECT_STREQ(text, "now text");
    EXPECT_EQ(hst_get_num("V1", 0, &got), 1);
    var_delete_str("V1", &st);
    var_set_num_at_level("V1", 2, 1, 7, &st);
    // Stored in one spelling and read in another after V1 is a number again. The 8 must replace
    // the 7 given at creation.
    EXPECT_EQ(hst_set_num("v1", 0, 8), 0);
    EXPECT_EQ(hst_get_num("V1", 0, &got), 0);
    EXPECT_EQ(got, 8);

    // Points: deleted and made again at another place.
    const double p[3] = {1, 2, 3}, q[3] = {4, 5, 6};
    double point[3] = {};
    EXPECT_EQ(hst_set_pnt("q", 0, p), 0);
    EXPECT_EQ(hst_get_pnt("Q", 0, point), 0);
    EXPECT_EQ(point[2], 3);
    var_delete_pnt("Q", &st);
    EXPECT_EQ(hst_get_pnt("Q", 0, point), 1);
    var_set_pnt_at_level("Q", 1, 1, origin_, &st);
    EXPECT_EQ(hst_get_pnt("q", 0, point), 2);  // made anew: not defined yet
    EXPECT_EQ(hst_set_pnt("Q", 0, q), 0);
    EXPECT_EQ(hst_get_pnt("q", 0, point), 0);
    EXPECT_EQ(point[0], 4);
    // A point stored under the name P0 still reads as the origin, on the
    // first reading as on those that find it again.
    var_set_pnt_at_level("P0", 2, 1, q, &st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(hst_set_pnt("P0", 0, q), 0);  // defined
    for (int round = 0; round < 2; ++round) {
        point[0] = -1;
        EXPECT_EQ(hst_get_pnt("P0", 0, point), 0);
        EXPECT_EQ(point[0], 0) << "reading " << round;
    }

    // More names than are remembered, and a name (18 characters) too long
    // to remember.
    const std::string long_name = "LONGNAMEOFEIGHTEEN";
    var_set_num_at_level(long_name.c_str(), int(long_name.size()), 1, 17, &st);
    // N0 to N5 hold their own numbers, so a lookup that returns a neighbour's entry shows up as a
    // wrong value and not just as a wrong status.
    for (int n = 0; n < 6; ++n) {
        const std::string name = "N" + std::to_string(n);
        var_set_num_at_level(name.c_str(), int(name.size()), 1, n, &st);
    }
    // The second round asks again for names that later ones may have pushed out, with the long
    // name read between them every time.
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 6; ++n) {
            EXPECT_EQ(hst_get_num(("n" + std::to_string(n)).c_str(), 0, &got), 0);
            EXPECT_EQ(got, n);
            EXPECT_EQ(hst_get_num("longnameofeighteen", 0, &got), 0);
            EXPECT_EQ(got, 17);
        }

    // Names of 17 characters that share their first 16 are told apart, and
    // one of exactly 16 beside them is a name of its own.
    const struct {
        const char *name;
        double value;
    } near[] = {{"SIXTEENCHARSLONG", 16}, {"SIXTEENCHARSLONGA", 1}, {"SIXTEENCHARSLONGB", 2}};
    // The three values differ, so a comparison that stops after 16 characters would read or
    // overwrite the wrong one.
    for (const auto &v : near) var_set_num_at_level(v.name, int(std::strlen(v.name)), 1, v.value, &st);
    for (int round = 0; round < 2; ++round)
        for (const auto &v : near) {
            EXPECT_EQ(hst_get_num(v.name, 0, &got), 0) << v.name;
            EXPECT_EQ(got, v.value) << v.name;
            // Adds 100 in the first round and 200 in the second, so SIXTEENCHARSLONG goes to 116
            // and then 216. The last store of the loop puts 16 back, because the next round begins
            // by expecting it.
            EXPECT_EQ(hst_set_num(v.name, 0, v.value + 100 * (round + 1)), 0) << v.name;
            EXPECT_EQ(hst_get_num(v.name, 0, &got), 0) << v.name;
            EXPECT_EQ(got, v.value + 100 * (round + 1)) << v.name;
            EXPECT_EQ(hst_set_num(v.name, 0, v.value), 0) << v.name;
        }
}

TEST_F(VariableExportsTest, TextModifiesCutAt131Characters) {
    char text[260];
    std::memset(text, 'w', 200);
    text[200] = 0;
    int length = 200, status = 0;
    const int lt = 1;
    // The length goes in as 200 and comes back as 131, and the terminator is moved in the caller's
    // own buffer, so the text passed here has to be writable.
    modsva("T", &lt, text, &length, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 131);
    EXPECT_EQ(std::strlen(text), 131u);  // the caller's text ends there now
    // Room for the longest stored text, 131 characters, and its terminator.
    char out[133];
    EXPECT_EQ(hst_get_str("T", 0, out), 0);
    EXPECT_EQ(std::strlen(out), 131u);

    // The const form cuts what it stores in the same way: 300 characters go in and 131 are read
    // back.
    EXPECT_EQ(hst_set_str("SA", 2, std::string(300, 'q').c_str()), 0);
    EXPECT_EQ(hst_get_str("SA", 2, out), 0);
    EXPECT_EQ(std::string(out), std::string(131, 'q'));
    // The text is emptied on a bad index, while kepsar leaves the caller's text as it was.
    EXPECT_EQ(hst_get_str("SA", 3, out), -1);
    EXPECT_STREQ(out, "");

    // Stored again once its name is remembered: cut the same way.
    EXPECT_EQ(hst_set_str("T", 0, std::string(300, 'r').c_str()), 0);
    EXPECT_EQ(hst_get_str("T", 0, out), 0);
    EXPECT_EQ(std::string(out), std::string(131, 'r'));
}

TEST_F(VariableExportsTest, VariableTraceRunsAroundAModifyWithTracesOff) {
    // Read and stored before the switch goes on, as a loop's variable is:
    // the store below must still run the trace.
    double before = 0;
    EXPECT_EQ(hst_set_num("V1", 0, 4), 0);
    EXPECT_EQ(hst_get_num("V1", 0, &before), 0);
    EXPECT_EQ(before, 4);
    trace("$V1", "", "after V1");
    trace_switch_set(1);
    double seen = 0;
    char source[40] = "";
    // Runs inside the store of 5 below. It reads V1, notes which trace is running, then stores
    // into V1 again. If that inner store ran the trace too, it would go on without end.
    g_action = [&](const std::string &) {
        hst_get_num("V1", 0, &seen);
        lex_get_trace_source(source);
        hst_set_num("V1", 0, 99);  // runs no trace of its own
    };
    EXPECT_EQ(hst_set_num("V1", 0, 5), 0);
    // One entry proves that the store of 99 made by the action started no second run.
    EXPECT_EQ(g_ran, std::vector<std::string>{"after V1"});
    EXPECT_EQ(seen, 5);  // the after text sees the stored value
    EXPECT_STREQ(source, "$V1");
    // Starts as "x" so that the empty result must have been written by the call: the source name
    // is cleared once the trace is done.
    char now[40] = "x";
    lex_get_trace_source(now);
    EXPECT_STREQ(now, "");
    // Traces are held off while the text runs, and the switch must be back on afterwards or later
    // stores would run none.
    EXPECT_EQ(trace_switch_get(), 1);
    double v = 0;
    hst_get_num("V1", 0, &v);
    // The after text runs when 5 is already in place, so the 99 it stores is the value that stays.
    EXPECT_EQ(v, 99);
    TraceRecord r{};
    int st = 1;
    trace_get("$V1", &r, &st);
    // Nothing of the finished run may stay in the record: its words are zero and its saved source
    // is empty.
    EXPECT_EQ(r.words[0] + r.words[1] + r.words[2], 0);
    EXPECT_STREQ(r.saved_source, "");

    // An element trace fires for its element only.
    g_ran.clear();
    // The earlier action would store 99 into V1 and write to source again; from here the lines
    // just need recording.
    g_action = nullptr;
    trace("$A[2]", "before A2", "");
    hst_set_num("A", 3, 1);
    EXPECT_TRUE(g_ran.empty());
    // The key was given as $A[2], and a store under the lower-case name still fires it. The blank
    // after text adds no entry.
    hst_set_num("a", 2, 1);
    EXPECT_EQ(g_ran, std::vector<std::string>{"before A2"});

    // A store of a variable just read, as in a loop, runs its trace too.
    g_ran.clear();
    double again = 0;
    EXPECT_EQ(hst_get_num("V1", 0, &again), 0);
    // The read just above ran no trace: the single entry comes from this store.
    EXPECT_EQ(hst_set_num("V1", 0, 6), 0);
    EXPECT_EQ(g_ran, std::vector<std::string>{"after V1"});

    // No trace runs while the switch is off.
    g_ran.clear();
    trace_switch_set(0);
    hst_set_num("V1", 0, 1);
    hst_set_num("A", 2, 1);
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(VariableExportsTest, AVariableDeletedByItsBeforeTraceIsNotStored) {
    int st = 0;
    var_set_num_at_level("GONE", 4, 1, 1, &st);
    trace("$GONE", "delete it", "never");
    trace_switch_set(1);
    // The variable disappears between the before text and the store. The store must look again
    // after the trace, answer 1, skip the after text and not bring GONE back.
    g_action = [](const std::string &) {
        int s = 0;
        var_delete_num("GONE", &s);
    };
    EXPECT_EQ(hst_set_num("GONE", 0, 2), 1);
    EXPECT_EQ(g_ran, std::vector<std::string>{"delete it"});
    EXPECT_EQ(var_type_of("GONE"), kVarNone);
}

TEST_F(VariableExportsTest, QueryStringsEvaluateThroughTheDatabaseLink) {
    int st = 0;
    var_set_query_str_at_level("QS", 2, 1, "select a,b from t", 17, &st);
    var_decl_query_str_array("QA", 2, 1, 6, &st);
    // The statement goes into element 1. The other elements of a query array are filled from the
    // answer once the switch is on.
    hst_set_str("QA", 1, "select *");
    char out[133];

    // Switch off: the statement itself; higher elements empty.
    EXPECT_EQ(hst_get_str("QS", 0, out), 0);
    EXPECT_STREQ(out, "select a,b from t");
    EXPECT_EQ(hst_get_str("QA", 1, out), 0);
    EXPECT_STREQ(out, "select *");
    EXPECT_EQ(hst_get_str("QA", 2, out), 0);
    EXPECT_STREQ(out, "");

    // From here a read of a query string runs its statement through the three hooks set below,
    // where it used to return the text.
    query_switch_set(1);
    VariableHooks &h = variable_hooks();
    h.odbc_execute_text = fake_execute;
    h.process_write = fake_write;
    h.process_read_line = fake_read;
    const struct {
        const char *name;
        int index;
        const char *value;
    } cases[] = {{"QS", 0, "a"}, {"QA", 1, "2"}, {"QA", 2, "a"}, {"QA", 3, "b "}, {"QA", 5, "d "}, {"QA", 6, ""}};
    // With the rows "a|b " and "c|d ", QS gives the first field, a. Element 1 of QA gives 2, and
    // the fields follow row by row from element 2: a is 2, b is 3, c is 4, d is 5. Element 6 lies
    // past the data and is empty. The last field of a row keeps its trailing blank.
    for (const auto &c : cases) {
        g_answer = {"a|b ", "c|d ", "eof "};
        // Every read asks the link anew and uses up lines, so the answer is rewound for each case.
        g_next = 0;
        g_link_error = g_write_fails = 0;
        EXPECT_EQ(hst_get_str(c.name, c.index, out), 0);
        EXPECT_STREQ(out, c.value) << c.name << " " << c.index;
    }

    // Apostrophes are dropped; a link error leaves the text empty and reads
    // no answer; a failed write gives "(req)".
    g_answer = {"'x'|y ", "eof "};
    g_next = 0;
    hst_get_str("QS", 0, out);
    EXPECT_STREQ(out, "x");
    g_writes = 0;
    g_link_error = 3;
    // The call still answers 0. A caller learns of the link error from get_iferr, not from the
    // status.
    EXPECT_EQ(hst_get_str("QS", 0, out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(g_writes, 0);
    EXPECT_EQ(get_iferr(), 3);
    g_link_error = 0;
    g_write_fails = 1;
    hst_get_str("QS", 0, out);
    EXPECT_STREQ(out, "(req)");

    // Without a database link the read fails visibly.
    h = VariableHooks{};
    hst_get_str("QS", 0, out);
    EXPECT_STREQ(out, "");
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), "(E) The database link is not available");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(VariableExportsTest, QueryReadRunsTheTracesOfTheElement) {
    int st = 0;
    var_decl_query_str_array("QA", 2, 1, 3, &st);
    trace("$QA[3]", "before QA3", "after QA3");
    trace_switch_set(1);
    char out[133];
    // Reading a query element runs both texts, before and after, unlike a plain number, whose
    // trace runs on a store.
    hst_get_str("QA", 3, out);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"before QA3", "after QA3"}));
}

// The drawing calls of a point label.
std::vector<std::string> g_draws;

TEST_F(VariableExportsTest, ShownPointLabelsAreRedrawnAtTheOldAndNewPlace) {
    VariableHooks &h = variable_hooks();
    h.set_label_redraw = [](int on) { g_draws.push_back("redraw " + std::to_string(on)); };
    h.cursor_off = [] { g_draws.push_back("cursor off"); };
    h.set_highlight_word = [](int w) { g_draws.push_back("highlight " + std::to_string(w)); };
    // Notes the label and the whole part of x, which is enough to tell the old place from the new
    // one.
    h.draw_point_label = [](const double p[3], const char *text, int length) {
        g_draws.push_back(std::string(text, size_t(length)) + " at " + std::to_string(int(p[0])));
    };
    // SetUp does not clear this list.
    g_draws.clear();
    const double p[3] = {4, 0, 0};
    hst_set_pnt("Q", 0, p);
    EXPECT_TRUE(g_draws.empty());  // point variables are not shown

    set_point_variables_shown(1);
    const double p2[3] = {6, 0, 0};
    // Q moves from 4 to 6. The label is drawn at 4 with highlight 1, then at 6 with highlight 0,
    // all between redraw 1 and redraw 0. The order matters, since the old place must be drawn
    // before the new one.
    hst_set_pnt("Q", 0, p2);
    // PA[2] has never been defined, so its old place counts as 0, and the label is drawn there
    // first all the same.
    hst_set_pnt("PA", 2, p);
    EXPECT_EQ(g_draws, (std::vector<std::string>{"redraw 1", "cursor off", "highlight 1", "Q at 4", "highlight 0",
                                                 "Q at 6", "redraw 0", "redraw 1", "cursor off", "highlight 1",
                                                 "PA[2] at 0", "highlight 0", "PA[2] at 4", "redraw 0"}));
}

TEST_F(VariableExportsTest, KindTestsAndUndefining) {
    EXPECT_EQ(var_kind("SA"), kVarStrArray);
    EXPECT_EQ(var_is_pnt_name("q"), 1);
    // Both a plain point and a point array count as point names.
    EXPECT_EQ(var_is_pnt_name("pa"), 1);
    EXPECT_EQ(var_is_pnt_name("A"), 0);
    const double p[3] = {1, 1, 1};
    hst_set_pnt("Q", 0, p);
    hst_set_pnt("PA", 1, p);
    int status = 9;
    var_undefine_pnt_or_element("Q", 0, &status);
    EXPECT_EQ(status, 0);
    var_undefine_pnt_or_element("PA", 1, &status);
    EXPECT_EQ(status, 0);
    // PA has two elements, so index 3 is refused with 1.
    var_undefine_pnt_or_element("PA", 3, &status);
    EXPECT_EQ(status, 1);
    double out[3];
    // Status 2 and not 1: undefining keeps the variable and takes away just its value.
    EXPECT_EQ(hst_get_pnt("Q", 0, out), 2);
    EXPECT_EQ(hst_get_pnt("PA", 1, out), 2);
}

// Plug-ins find the one-case forms and the walkers by name in the program.
TEST_F(VariableExportsTest, PublishedFormsAreFoundByNameAndReachTheStore) {
    // dlsym looks the name up as plain text in the running program, so a form is found only if it
    // has an unmangled name and is in the program's dynamic symbol table.
    auto find = [](const char *name) {
        void *symbol = dlsym(RTLD_DEFAULT, name);
        EXPECT_NE(symbol, nullptr) << name;
        return symbol;
    };
    using SetNum = int (*)(const char *, double);
    using SetNumElement = int (*)(const char *, int, double);
    using GetNum = int (*)(const char *, double *);
    using GetNumElement = int (*)(const char *, int, double *);
    using SetPnt = int (*)(const char *, const double *);
    using GetPntElement = int (*)(const char *, int, double *);
    using SetPntElement = int (*)(const char *, int, const double *);
    using GetPnt = int (*)(const char *, double *);
    using SetStr = int (*)(const char *, const char *);
    using SetStrElement = int (*)(const char *, int, const char *);
    using GetStr = int (*)(const char *, char *);
    using GetStrElement = int (*)(const char *, int, char *);
    double value = 0, point[3] = {0, 0, 0};
    const double where[3] = {1, 2, 3};
    char text[133] = "";

    // The casts tell the compiler to trust the aliases above, so a change to a published form's
    // arguments must be repeated there by hand.
    EXPECT_EQ(reinterpret_cast<SetNum>(find("hst_set_num_value"))("v1", 4.5), 0);
    EXPECT_EQ(reinterpret_cast<GetNum>(find("hst_get_num_value"))("V1", &value), 0);
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(reinterpret_cast<SetNumElement>(find("hst_set_num_element"))("A", 2, 7), 0);
    EXPECT_EQ(reinterpret_cast<GetNumElement>(find("hst_get_num_element"))("A", 2, &value), 0);
    EXPECT_EQ(value, 7);
    // A has three elements; a store into the fourth gives 1 here as well.
    EXPECT_EQ(reinterpret_cast<SetNumElement>(find("hst_set_num_element"))("A", 4, 7), 1);
    EXPECT_EQ(reinterpret_cast<SetPnt>(find("hst_set_pnt_value"))("Q", where), 0);
    EXPECT_EQ(reinterpret_cast<GetPnt>(find("hst_get_pnt_value"))("Q", point), 0);
    EXPECT_EQ(point[2], 3);
    EXPECT_EQ(reinterpret_cast<SetPntElement>(find("hst_set_pnt_element"))("PA", 2, where), 0);
    EXPECT_EQ(reinterpret_cast<GetPntElement>(find("hst_get_pnt_element"))("PA", 2, point), 0);
    EXPECT_EQ(point[1], 2);
    EXPECT_EQ(reinterpret_cast<SetStr>(find("hst_set_str_value"))("T", "plug"), 0);
    EXPECT_EQ(reinterpret_cast<GetStr>(find("hst_get_str_value"))("T", text), 0);
    EXPECT_STREQ(text, "plug");
    EXPECT_EQ(reinterpret_cast<SetStrElement>(find("hst_set_str_element"))("SA", 1, "in"), 0);
    EXPECT_EQ(reinterpret_cast<GetStrElement>(find("hst_get_str_element"))("SA", 1, text), 0);
    EXPECT_STREQ(text, "in");
    EXPECT_EQ(reinterpret_cast<GetNum>(find("hst_get_num_value"))("T", &value), 1);

    // Each walker visits the variables of its kind once, then says 1.
    var_rewind_all();
    char name[40];
    int name_length = 0, level = 0, count = 0, text_length = 0;
    using IterNum = int (*)(char *, int *, double *, int *);
    using IterStr = int (*)(char *, int *, char *, int *, int *);
    using IterPnt = int (*)(char *, int *, double *, int *);
    using IterArray = int (*)(char *, int *, int *, int *);
    auto iter_num = reinterpret_cast<IterNum>(find("var_iter_num"));
    std::vector<std::string> seen;
    while (iter_num(name, &name_length, &value, &level) == 0) seen.emplace_back(name, size_t(name_length));
    // V1 is the one plain number SetUp makes. The elements of A do not appear in this walk.
    EXPECT_EQ(seen, std::vector<std::string>{"V1"});
    EXPECT_EQ(reinterpret_cast<IterStr>(find("var_iter_str"))(name, &name_length, text, &text_length, &level), 0);
    EXPECT_EQ(std::string(text, size_t(text_length)), "plug");
    // Q is visited because it was given a value above; the point walk passes over undefined
    // points.
    EXPECT_EQ(reinterpret_cast<IterPnt>(find("var_iter_pnt"))(name, &name_length, point, &level), 0);
    EXPECT_EQ(std::string(name, size_t(name_length)), "Q");
    EXPECT_EQ(reinterpret_cast<IterArray>(find("var_iter_num_array"))(name, &name_length, &count, &level), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(reinterpret_cast<IterArray>(find("var_iter_str_array"))(name, &name_length, &count, &level), 0);
    EXPECT_EQ(std::string(name, size_t(name_length)), "SA");
    auto iter_pnt_array = reinterpret_cast<IterArray>(find("var_iter_pnt_array"));
    EXPECT_EQ(iter_pnt_array(name, &name_length, &count, &level), 0);
    // PA is the one point array, so the second call finds the end.
    EXPECT_EQ(iter_pnt_array(name, &name_length, &count, &level), 1);
}

}  // namespace
