// The built-in statements as the workers of other subsystems receive them:
// what SORT, DIRECTORY, CATALOG, PATH, MERGE, HELP, KEYS, DDE, PRINT, the
// device statements and PROTECTION hand over once the grammar has read them,
// and the journal's CLOSE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/statements/file_statements.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "cmdlang/statements/trace_table.h"
#include "kernel/state/journal.h"

namespace {

std::vector<std::string> g_log;

std::string joined(const char *text, int length) { return std::string(text, size_t(length)); }

class BuiltinStatementsTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        statement_services() = StatementServices{};
        g_log.clear();
    }
    void TearDown() override {
        statement_services() = StatementServices{};
        GrammarTest::TearDown();
    }
};

TEST_F(BuiltinStatementsTest, FileWorkersReceiveTheCollectedBlocks) {
    StatementServices &s = statement_services();
    s.data_file_sort = [](const char *file, int length, int c, int d, int sorted, const int *ranges, int count) {
        std::string r;
        for (int i = 0; i < 2 * count; ++i) r += std::to_string(ranges[i]) + " ";
        g_log.push_back("sort " + joined(file, length) + " c" + std::to_string(c) + " d" + std::to_string(d) + " s" +
                        std::to_string(sorted) + " " + r);
        return 0;
    };
    s.directory_list = [](const char *patterns, int pl, const char *out, int ol, int long_flag, int quiet, int *count) {
        g_log.push_back("dir [" + joined(patterns, pl) + "] [" + joined(out, ol) + "] l" + std::to_string(long_flag) +
                        " q" + std::to_string(quiet));
        *count = 7;
        return 0;
    };
    s.catalog_list = [](const CatalogBlock *b, int *count) {
        g_log.push_back(std::string("catalog [") + b->patterns + "] w" + std::to_string(b->width) + " o" +
                        std::to_string(b->order) + " date" + std::to_string(b->date_compare) + " [" + b->date_text +
                        "] c=[" + b->class_text + "] l" + std::to_string(b->long_listing));
        *count = 3;
        return 0;
    };
    s.search_path_set = [](const char *list, int query) {
        g_log.push_back("path [" + std::string(list) + "] q" + std::to_string(query));
        return 0;
    };
    s.command_file_merge = [](const char *target, const char *const *names, const int *, int count) {
        std::string n;
        for (int i = 0; i < count; ++i) n += std::string(names[i]) + " ";
        g_log.push_back("merge " + std::string(target) + " < " + n);
        return 0;
    };
    s.help_show = [](const char *topic, const char *file) {
        g_log.push_back("help [" + std::string(topic) + "] " + file);
        return 0;
    };
    type({"numerics n1", "n1 = 0"});
    EXPECT_EQ(type({"sort data, 140\\2, s, 3\\-4, c",
                    "directory *.mod, l, q, file=out, n=n1; tell n1",
                    "catalog a*, b*, w=40, o=9, d<1.1.2020, c=x y, p; tell n1",
                    "catalog",
                    "path lib/std", "path ?", "path",
                    "merge all = one, two",
                    "help", "help intro, fil=manual", "help fil=manual, intro", "help intro, P", "help intro, x"}),
              "7\n(E) value out of range allowed range: 0 4\n7\n");
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "sort data.dat, c1 d0 s1 132 2 3 0 ",
                         "dir [*.mod,] [out.dat,] l1 q1",
                         "catalog [a*,b*,] w40 o0 date1 [1.1.2020] c=[x y] l1",
                         "catalog [] w80 o0 date-1 [] c=[] l0",
                         "path [lib/std,] q0", "path [?,] q1", "path [] q0",
                         "merge all.cmd < one.cmd two.cmd ",
                         "help [] velko.hlp", "help [intro] manual.hlp", "help [intro] manual.hlp",
                         "help [intro] velko.hlp"}));
}

TEST_F(BuiltinStatementsTest, LinkAndDeviceRequestsAndUnbuiltWorkers) {
    StatementServices &s = statement_services();
    s.funkey_to_file = [](int list, const char *file) {
        g_log.push_back("keys " + std::to_string(list) + " [" + file + "]");
        return 0;
    };
    s.dde_run = [](const int *actions, int n, const char *const fields[17]) {
        std::string a;
        for (int i = 0; i < n; ++i) a += std::to_string(actions[i]) + " ";
        g_log.push_back("dde " + a + "server=" + fields[11] + " topic=" + fields[12] + " data=" + fields[14]);
        return 0;
    };
    s.print_files = [](int setup, const char *files, int header, int copies, int graphics, const char *command) {
        g_log.push_back("print s" + std::to_string(setup) + " [" + files + "] h" + std::to_string(header) + " c" +
                        std::to_string(copies) + " g" + std::to_string(graphics) + " [" + command + "]");
        return 0;
    };
    s.device_setup = [](const char *name, int setup, const char *size, const char *orientation, int scale) {
        g_log.push_back(std::string("setup ") + name + " " + std::to_string(setup) + " " + size + " " + orientation +
                        " " + std::to_string(scale));
        return 0;
    };
    s.protection_inquire = [](const char *file, int, char *text) {
        std::snprintf(text, 133, "rw- of %s", file);
        return 0;
    };
    type({"strings s1"});
    EXPECT_EQ(type({"keys", "keys l", "keys f=fk",
                    "dde initiate, server='srv', topic='t', poke, data=s1",
                    "print", "print one, h, c=2, cmd='lp -d x', setup=on",
                    "setupdevice name='lp', size='A4', orientation='land', scale=2.4, setup",
                    "protection part, s1; tell s1",
                    "funkey 1, 'x'"}),
              "rw- of part.mod,\n(E) Function keys are not available\n");
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "keys 0 []", "keys 1 []", "keys 0 [fk]",
                         "dde 4 11 12 16 14 server=srv topic=t data=S1",
                         "print s0 [] h0 c1 g1 []", "print s1 [one.cmd,] h1 c2 g0 [lp -d x]",
                         "setup lp 1 A4 land 2"}));
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(BuiltinStatementsTest, EventListingLeavesVariableTracesOut) {
    trace_table_reset();
    TraceRecord variable{};
    std::snprintf(variable.before, sizeof variable.before, "tell 1");
    int status = 0;
    trace_set("$V1", &variable, &status);
    EXPECT_EQ(type({"event lin, after='tell 2'", "event ?"}), "EVENT  LINES 0 0 0 []\nBEFORE \nAFTER  tell 2\n\n");
    // Emptying both texts deletes the command's entry; the variable's stays.
    EXPECT_EQ(type({"event lin, after=''", "event ?"}), "");
    TraceRecord kept{};
    trace_get("$V1", &kept, &status);
    EXPECT_EQ(status, 0);
    trace_table_reset();
}

TEST_F(BuiltinStatementsTest, CloseReportsTheJournalFiles) {
    const std::string name = dir_ + "/session";
    EXPECT_EQ(type({"close"}), "");
    stmt_record(name.c_str(), "", 0);
    ASSERT_EQ(journal_is_recording(), 1);
    EXPECT_EQ(type({"close"}), "Journal closed:" + name + ".cmd\n");
    EXPECT_EQ(journal_is_recording(), 0);
    stmt_record(name.c_str(), "", 1);
    ASSERT_NE(journal_data_unit(), 0);
    EXPECT_EQ(type({"close"}), "Journal closed:" + name + ".cmd\nAnswers in:" + name + ".dat\n");
}

}  // namespace
