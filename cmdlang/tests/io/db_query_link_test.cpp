// Query strings read through the database link on the SQLite ODBC driver:
// the first field of the first row, the row count, the fields of all rows
// by element, a failing statement and a statement without rows; a READ
// loop on the database channel keeping its rows while a query string is
// read; the link's line protocol itself ("read", answer lines ending in a
// blank, the end line) and the same routines on a child program's channel.
#include <string>
#include <vector>

#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_statements.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/process_channels.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/query_strings.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/tests/db_fixture.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

// The language's channel n (as ZIRMEL %n opens and closes it).
int open_channel(int n, int mode, const char *command) { return io_channel_hooks().open(n, mode, command); }
int close_channel(int n) { return io_channel_hooks().close(n); }

class DbQueryLinkTest : public GrammarTest {
protected:
    static void SetUpTestSuite() { source_ = make_private_data_source(); }
    static void TearDownTestSuite() { remove_private_data_source(source_); }
    void SetUp() override {
        GrammarTest::SetUp();
        std::remove(source_.db.c_str());
        io_units_reset();
        io_lists_reset();
        io_statements_reset();
        io_channel_hooks() = IoChannelHooks{};
        db_statement_reset();
        db_statement_attach();
        process_channels_attach();
        query_switch_set(0);
    }
    void TearDown() override {
        db_statement_line("terminate");
        pipe_close_all();
        io_channel_hooks() = IoChannelHooks{};
        query_switch_set(0);
        GrammarTest::TearDown();
    }

    // Opens the data source with a small table of three parts.
    void open_parts() {
        type({"DB initiate", "DB database " + source_.db + " \"velkotest\"",
              "DB create table parts (id integer, name text)",
              "DB insert into parts values (1, 'bolt'), (2, 'nut'), (3, NULL)"});
        ASSERT_TRUE(odbc_is_connected());
        ASSERT_EQ(get_iferr(), 0);
    }

    // The value of a string variable or element, read as a statement reads it.
    static std::string value(const char *name, int index) {
        char text[133] = {};
        hst_get_str(name, index, text);
        return text;
    }

    // One answer line of the link, or "<none>".
    static std::string answer_line(int channel, int maximum = 200) {
        std::vector<char> buffer(size_t(maximum) + 1, '#');
        const int n = process_read_line(&channel, buffer.data(), maximum, 0);
        return n < 0 ? "<none>" : std::string(buffer.data(), size_t(n));
    }

    static int write_text(int channel, const std::string &text) {
        int length = int(text.size()), error = -1, status = -1;
        process_write(&channel, text.c_str(), &length, &error, &status);
        EXPECT_EQ(error, status);
        return error;
    }

    static PrivateDataSource source_;
};

PrivateDataSource DbQueryLinkTest::source_;

TEST_F(DbQueryLinkTest, QueryStringsAnswerFromTheDataSource) {
    open_parts();
    type({"DATABASE QS, QA[8], QF, QU", "QS = 'select name from parts order by id'",
          "QA[1] = 'select id, name from parts order by id'", "QF = 'select name from nosuchtable'",
          "QU = 'update parts set id = id'"});
    // Off, a query string is its statement.
    EXPECT_EQ(value("QS", 0), "select name from parts order by id");
    set_database_mode(1);
    // The answer of QA: the lines "1|bolt ", "2|nut ", "3| ", then the end.
    const struct {
        const char *name;
        int index;
        const char *value;
        int iferr;
    } cases[] = {
        {"QS", 0, "bolt ", 0},  // the first field of the first row, with the blank that ends its line
        {"QA", 1, "3", 0},      // the number of rows
        {"QA", 2, "1", 0},      // fields of all rows counted from element 2
        {"QA", 3, "bolt ", 0},
        {"QA", 6, "3", 0},
        {"QA", 7, " ", 0},      // NULL is an empty field
        {"QA", 8, "", 0},       // past the last field
        {"QF", 0, "", 3},       // the statement fails
        {"QS", 0, "bolt ", 0},  // leaves two rows unread
        {"QU", 0, "", 0},       // no rows: nothing is left over from the query before
    };
    for (const auto &c : cases) {
        set_iferr_state(0);
        EXPECT_EQ(value(c.name, c.index), c.value) << c.name << "[" << c.index << "]";
        EXPECT_EQ(get_iferr(), c.iferr) << c.name << "[" << c.index << "]";
    }
    EXPECT_EQ(type({"TELL QA[1], QA[5]"}), "3 nut \n");
    // Without a data source the read fails through the IF-error flag.
    type({"DB terminate"});
    set_iferr_state(0);
    EXPECT_EQ(value("QS", 0), "");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(DbQueryLinkTest, AReadLoopKeepsItsRowsWhileAQueryStringIsRead) {
    open_parts();
    type({"NUMERICS N", "DATABASE QS", "QS = 'select count(*) from parts'",
          "DB select id from parts order by id", "READ DB, N"});
    set_database_mode(1);
    EXPECT_EQ(value("QS", 0), "3 ");
    EXPECT_EQ(type({"READ DB, N", "TELL N", "READ DB, N", "TELL N"}), "2\n3\n");
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(DbQueryLinkTest, TheLinkAnswersOneLinePerRead) {
    // No data source: the statement fails and no "read" is taken.
    int length = 8;
    EXPECT_EQ(odbc_execute_text("select 1", &length), 3);
    EXPECT_EQ(write_text(kDatabaseChannel, "read"), 1);
    set_iferr_state(0);
    open_parts();
    const std::string sql = "select id, name from parts where id < 3 order by id";
    length = int(sql.size());
    EXPECT_EQ(odbc_execute_text(sql.c_str(), &length), 0);
    EXPECT_EQ(answer_line(kDatabaseChannel), "<none>");  // nothing asked for yet
    EXPECT_EQ(write_text(kDatabaseChannel, " READ "), 0);
    EXPECT_EQ(answer_line(kDatabaseChannel), "1|bolt ");
    EXPECT_EQ(write_text(kDatabaseChannel, "read"), 0);
    EXPECT_EQ(write_text(kDatabaseChannel, "read"), 0);
    EXPECT_EQ(answer_line(kDatabaseChannel, 4), "2| ");  // cut to the buffer, the blank kept
    EXPECT_EQ(answer_line(kDatabaseChannel), "EOF ");
    EXPECT_EQ(answer_line(kDatabaseChannel), "<none>");
    // A new statement drops the answer lines not yet read.
    EXPECT_EQ(write_text(kDatabaseChannel, "read"), 0);
    EXPECT_EQ(write_text(kDatabaseChannel, "select name from parts where id = 2"), 0);
    EXPECT_EQ(write_text(kDatabaseChannel, "read"), 0);
    EXPECT_EQ(answer_line(kDatabaseChannel), "nut ");
    // Channels that are not there.
    EXPECT_EQ(write_text(7, "read"), 1);
    EXPECT_EQ(answer_line(7), "<none>");
    EXPECT_EQ(answer_line(0), "<none>");
}

TEST_F(DbQueryLinkTest, AChildProgramsChannelSpeaksTheSameLines) {
    ASSERT_EQ(open_channel(1, 3, "cat"), 0);
    EXPECT_EQ(write_text(1, "a|b"), 0);
    EXPECT_EQ(answer_line(1), "a|b ");
    EXPECT_EQ(write_text(2, "read"), 1);  // channel 2 is not open
    close_channel(1);
    EXPECT_EQ(answer_line(1), "<none>");
}

}  // namespace
