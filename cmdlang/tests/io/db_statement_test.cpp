// The DB statement on unixODBC with the SQLite driver: a data source of a
// private odbc.ini (ODBCSYSINI and ODBCINI point into the test's folder),
// the control words and their result lines, continued lines joined into
// one SQL statement, syntax errors of the database word, the setting
// SQL_CONNECT kept out of every line shown, and the rows of a SELECT kept
// in cursors that the database channel reads.
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "cmdlang/tests/db_fixture.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

class DbStatementTest : public VariablesTest {
protected:
    static void SetUpTestSuite() {
        source_ = make_private_data_source();
        db_ = source_.db;
    }
    static void TearDownTestSuite() { remove_private_data_source(source_); }
    void SetUp() override {
        VariablesTest::SetUp();
        std::remove(db_.c_str());
        vel_putenv("PATCH3240=");
        db_statement_reset();
    }
    void TearDown() override {
        db_statement_line("terminate");  // every test starts without a driver manager
        io_channel_hooks() = IoChannelHooks{};
        vel_putenv("SQL_CONNECT=");
        VariablesTest::TearDown();
    }
    void clear_output() {
        message_flush();
        out_.clear();
    }
    void run(const std::vector<std::string> &texts) {
        for (const std::string &t : texts) db_statement_line(t.c_str());
    }
    // The rows of a query, fields joined by "|", read through a connection
    // of the test's own.
    std::vector<std::string> rows(const std::string &sql) {
        std::vector<std::string> out;
        SQLHENV env;
        SQLHDBC dbc;
        SQLHSTMT stmt;
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        std::string conn = "DSN=velkotest;";
        EXPECT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR *>(&conn[0]), SQL_NTS,
                                                   nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)));
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        std::string q = sql;
        if (SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(&q[0]), SQL_NTS))) {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(stmt, &columns);
            while (SQL_SUCCEEDED(SQLFetch(stmt))) {
                std::string row;
                for (SQLUSMALLINT c = 1; c <= columns; ++c) {
                    char field[256] = {};
                    SQLLEN got = 0;
                    SQLGetData(stmt, c, SQL_C_CHAR, field, sizeof field, &got);
                    row += (c > 1 ? "|" : "") + std::string(field);
                }
                out.push_back(row);
            }
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return out;
    }

    // The next row of a cursor through the database channel, or "<end>".
    static std::string next_row(int cursor) {
        char line[300] = {};
        const int n = io_channel_hooks().read_line(kDatabaseChannel, cursor, line, 256);
        return n < 0 ? "<end>" : std::string(line, size_t(n));
    }

    static PrivateDataSource source_;
    static std::string db_;
};

PrivateDataSource DbStatementTest::source_;
std::string DbStatementTest::db_;

TEST_F(DbStatementTest, CreateAndInsertOverAContinuedLine) {
    run({"INITIATE", "database " + db_ + " \"velkotest\"", "create table parts (id integer, name text)",
         "insert into parts values \\   ", "(1, 'bolt')", "terminate"});
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Driver Manager now loaded", "Data Source now open",
                                                 "Data Source now closed", "Disconnected from the Driver Manager"}));
    EXPECT_EQ(rows("select id, name from parts"), std::vector<std::string>{"1|bolt"});
}

TEST_F(DbStatementTest, LinesThatAreNotStatements) {
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table t (a text)"});
    clear_output();
    struct Case {
        std::vector<std::string> lines;
        int iferr;
    } cases[] = {
        {{"   \t "}, 0},                                       // blanks only: nothing runs
        {{"\\", "insert into t values ('joined')"}, 0},        // a lone backslash continues with nothing
        {{"init"}, 3},                                         // not a control word: SQL, which fails
        {{"insert into t values (\\", "'a', 'b')"}, 3},        // two values for one column
    };
    for (const Case &c : cases) {
        set_iferr_state(0);
        run(c.lines);
        EXPECT_EQ(get_iferr(), c.iferr) << c.lines[0];
    }
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(rows("select a from t"), std::vector<std::string>{"joined"});
}

TEST_F(DbStatementTest, QuotedNameNeedsExactlyOneBlankBefore) {
    run({"initiate"});
    clear_output();
    for (const std::string &bad : {"database " + db_ + "  \"velkotest\"", "database " + db_ + " velkotest",
                                   "database " + db_ + " \""}) {
        set_iferr_state(0);
        run({bad});
        EXPECT_EQ(get_iferr(), 2) << bad;
        EXPECT_FALSE(odbc_is_connected());
    }
    const std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 3u) << testing::PrintToString(got);
    for (const std::string &l : got) EXPECT_EQ(l.rfind("(E) ", 0), 0u) << l;
}

TEST_F(DbStatementTest, FailuresAreReportedAndTheConnectionTextIsNotShown) {
    vel_putenv("SQL_CONNECT=PWD=secret-word");
    run({"database " + db_ + " \"velkotest\""});  // no driver manager yet
    EXPECT_EQ(get_iferr(), 3);
    run({"initiate", "database " + db_ + " \"nosuchsource\""});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_FALSE(odbc_is_connected());
    set_iferr_state(0);
    run({"select 1"});  // no data source open
    EXPECT_EQ(get_iferr(), 3);
    run({"terminate", "terminate"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Error connecting to the data source", "Driver Manager now loaded",
                                                 "Error connecting to the data source",
                                                 "Disconnected from the Driver Manager",
                                                 "Error disconnecting from the Driver Manager"}));
    for (const std::string &l : lines()) EXPECT_EQ(l.find("secret"), std::string::npos) << l;
}

TEST_F(DbStatementTest, SelectRowsAreReadThroughTheDatabaseChannel) {
    odbc_channel_attach();
    IoChannelHooks &h = io_channel_hooks();
    EXPECT_EQ(h.is_open(kDatabaseChannel), 0);
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table parts (id integer, name text)",
         "create table log (a text)", "insert into parts values (1, 'bolt'), (2, NULL), (3, 'EOF sign')",
         "select id, name from parts order by id"});
    EXPECT_EQ(h.is_open(kDatabaseChannel), 1);
    EXPECT_STREQ(h.db_separator(), "|");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 0);
    EXPECT_EQ(next_row(1), "1|bolt");
    // A second cursor gets rows of its own; a statement without rows
    // leaves both as they are.
    const std::string count = "select count(*) from parts";
    EXPECT_EQ(h.write_line(kDatabaseChannel, 2, count.c_str(), int(count.size())), 0);
    run({"insert into log values ('x')"});
    int cursor = 0, at_end = 0;
    odbc_cursor_state(&cursor, &at_end);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(at_end, 0);
    EXPECT_EQ(next_row(2), "3");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 2), 1);
    EXPECT_EQ(next_row(2), "<end>");
    EXPECT_EQ(next_row(1), "2|");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 0);
    EXPECT_EQ(next_row(1), "3|EOF sign");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 1);
    EXPECT_EQ(next_row(1), "<end>");
    EXPECT_EQ(get_iferr(), 0);
    // A cursor out of range is refused and the current one kept.
    clear_output();
    EXPECT_EQ(odbc_select_cursor(17), 0);
    char line[8] = {};
    EXPECT_EQ(h.read_line(kDatabaseChannel, 0, line, 4), -1);
    odbc_cursor_state(&cursor, &at_end);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"** Invalid cursor index. Max is [16] **",
                                                 "** Invalid cursor index. Max is [16] **"}));
    // Closing the data source releases the rows.
    run({"select id from parts", "terminate"});
    EXPECT_EQ(h.is_open(kDatabaseChannel), 0);
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 1);
    EXPECT_EQ(next_row(1), "<end>");
}

TEST_F(DbStatementTest, AFailedSelectKeepsTheRowsBefore) {
    odbc_channel_attach();
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table t (a integer)", "insert into t values (7)",
         "select a from t"});
    run({"select a from nosuchtable"});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(next_row(1), "7");
    // Long values come whole, past the driver's piece size.
    const std::string word(600, 'w');
    set_iferr_state(0);
    run({"insert into t values ('" + word + "')", "select a from t where a <> 7"});
    char line[1024] = {};
    EXPECT_EQ(io_channel_hooks().read_line(kDatabaseChannel, 1, line, 1000), 600);
    EXPECT_EQ(std::string(line), word);
}

}  // namespace
