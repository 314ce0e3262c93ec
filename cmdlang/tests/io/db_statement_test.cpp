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
#include "cmdlang/testing/cmdlang_testing.h"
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
        // Settings a test set (SQL_AUTOCOMMIT, MAX_DB_COL, the PATCH words)
        // are not the next test's.
        forget_settings();
        vel_putenv("SQL_CONNECT=");
        VariablesTest::TearDown();
    }
    void clear_output() {
        message_flush();
        out_.clear();
    }
    // Forgets the settings a test set (PATCH3240 stays set: names are kept
    // as written).
    static void forget_settings() {
        settings_clear_user_variables();
        vel_putenv("PATCH3240=");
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
    EXPECT_EQ(lines(), (std::vector<std::string>{"Error executing the statement", "Error executing the statement"}));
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
                                                 "Error executing the statement",
                                                 "Disconnected from the Driver Manager",
                                                 "Error disconnecting from the Driver Manager"}));
    for (const std::string &l : lines()) EXPECT_EQ(l.find("secret"), std::string::npos) << l;
    // The driver's refusal of a connection naming the password keeps it out
    // of SQL_ERROR too.
    run({"initiate", "database " + db_ + "x;PWD=secret-word \"nosuchsource\""});
    char *error = vel_getenv("SQL_ERROR");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::string(error).find("secret"), std::string::npos) << error;
    std::free(error);
}

TEST_F(DbStatementTest, SelectRowsAreReadThroughTheDatabaseChannel) {
    odbc_channel_attach();
    IoChannelHooks &h = io_channel_hooks();
    EXPECT_EQ(h.is_open(kDatabaseChannel), 0);
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table parts (id integer, name text)",
         "create table log (a text)", "insert into parts values (1, 'bolt'), (2, NULL), (3, 'EOF sign')",
         "select id, name from parts order by id"});
    EXPECT_EQ(h.is_open(kDatabaseChannel), 1);
    EXPECT_STREQ(h.db_separator(), " ");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 0);
    EXPECT_EQ(next_row(1), "1 bolt");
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
    EXPECT_EQ(next_row(1), "2 0");
    EXPECT_EQ(h.at_end(kDatabaseChannel, 1), 0);
    EXPECT_EQ(next_row(1), "3 EOF sign");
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

// Whether a statement is a query the cursor takes over is decided on its
// first word in any case, blanks and tabs before it passed over (a text
// written to the database channel reaches the driver as it is); any other
// statement leaves the cursor's rows.
TEST_F(DbStatementTest, AQueryIsKnownByItsFirstWord) {
    odbc_channel_attach();
    IoChannelHooks &h = io_channel_hooks();
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table t (a integer)", "insert into t values (7)",
         "insert into t values (8)"});
    struct Case {
        std::string sql;
        bool written;                   // to the channel, else a DB line
        std::vector<std::string> rows;  // the rows of cursor 1 afterwards
    } cases[] = {
        {"SeLeCt a from t order by a", false, {"7", "8"}},
        {"  select a from t where a = 8", true, {"8"}},
        {"\tselect a + 1 from t where a = 7", true, {"8"}},
        {" \t SELECT a from t where a > 7", true, {"8"}},
    };
    for (const Case &c : cases) {
        if (c.written) EXPECT_EQ(h.write_line(kDatabaseChannel, 1, c.sql.c_str(), int(c.sql.size())), 0) << c.sql;
        else run({c.sql});
        std::vector<std::string> got;
        for (std::string row; (row = next_row(1)) != "<end>";) got.push_back(row);
        EXPECT_EQ(got, c.rows) << c.sql;
    }
    // A statement that is no query leaves the rows of the last one.
    run({"select a from t where a = 7", "update t set a = 9 where a = 8"});
    EXPECT_EQ(next_row(1), "7");
    EXPECT_EQ(next_row(1), "<end>");
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(DbStatementTest, AFailedSelectKeepsTheRowsBeforeAndRecordsTheDriversError) {
    odbc_channel_attach();
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table t (a integer)", "insert into t values (7)",
         "select a from t"});
    run({"select a from nosuchtable"});
    EXPECT_EQ(get_iferr(), 3);
    char *error = vel_getenv("SQL_ERROR");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::string(error).rfind("1   ", 0), 0u) << error;  // the driver's native code, the separator
    EXPECT_NE(std::string(error).find("no such table"), std::string::npos) << error;
    std::free(error);
    EXPECT_EQ(next_row(1), "7");
    error = vel_getenv("SQL_ERROR");
    EXPECT_STREQ(error, "0   no more rows");  // the end of the rows has a text of its own
    std::free(error);
    set_iferr_state(0);
    run({"create table dup (a integer unique)", "insert into dup values (1), (1)"});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(rows("select count(*) from dup"), std::vector<std::string>{"0"});
}

TEST_F(DbStatementTest, RowTextsFollowTheValueRules) {
    odbc_channel_attach();
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table v (a, b)"});
    const std::string tab = "a' || char(9) || 'b", high = "x' || char(200) || 'y";
    const struct {
        std::string a, b;  // SQL expressions
        bool patch3293;
        std::string row;
    } cases[] = {
        {"'x'", "NULL", false, "x 0"},
        {"NULL", "7", false, "0 7"},
        {"'x'", "NULL", true, "x "},
        {"NULL", "7", true, " 7"},
        {"''", "'y'", false, "0 y"},
        {"'" + tab + "'", "1", false, "a b 1"},
        {"'" + high + "'", "1", false, "x  y 1"},
        {"'" + std::string(131, 'w') + "'", "2", false, std::string(131, 'w') + " 2"},
        {"'" + std::string(132, 'w') + "'", "3", false, "TOO BIG OBJECT 3"},
        {"'" + std::string(140, 'w') + "'", "NULL", false, "TOO BIG OBJECT 0"},
    };
    for (const auto &c : cases) {
        forget_settings();
        if (c.patch3293) vel_putenv("PATCH3293=1");
        run({"delete from v", "insert into v values (" + c.a + ", " + c.b + ")", "select a, b from v"});
        EXPECT_EQ(next_row(1), c.row) << c.a << ", " << c.b;
    }
    forget_settings();
    // With PATCH4308 numeric columns are written in the number format.
    run({"terminate"});
    vel_putenv("PATCH4308=YES");
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table n (r real, t text)",
         "insert into n values (1.5, '1.5')", "select r, t from n"});
    EXPECT_EQ(next_row(1), "1.5000 1.5");
    forget_settings();
    run({"terminate", "initiate", "database " + db_ + " \"velkotest\"", "select r, t from n"});
    EXPECT_EQ(next_row(1), "1.5 1.5");
    // Rows are cut at 1024 characters.
    run({"delete from v"});
    std::string columns, values;
    for (int i = 0; i < 12; ++i) {
        columns += (i ? ", c" : "c") + std::to_string(i);
        // 100 letters made by the database: the statement stays short.
        values += std::string(i ? ", " : "") + "replace(hex(zeroblob(50)), '0', '" + char('a' + i) + "')";
    }
    run({"create table wide (" + columns + ")", "insert into wide values (" + values + ")", "select * from wide"});
    char line[2048] = {};
    EXPECT_EQ(io_channel_hooks().read_line(kDatabaseChannel, 1, line, 2000), 1024);
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(DbStatementTest, AResultMayHaveAsManyColumnsAsMaxDbCol) {
    odbc_channel_attach();
    const struct {
        const char *limit;
        int columns;
        bool fits;
    } cases[] = {{nullptr, 25, true}, {nullptr, 26, false}, {"3", 3, true}, {"3", 4, false}};
    for (const auto &c : cases) {
        if (c.limit) vel_putenv((std::string("MAX_DB_COL=") + c.limit).c_str());
        else forget_settings();
        run({"initiate", "database " + db_ + " \"velkotest\""});
        std::string select = "select 1";
        for (int i = 1; i < c.columns; ++i) select += ", " + std::to_string(i + 1);
        clear_output();
        set_iferr_state(0);
        run({select});
        EXPECT_EQ(get_iferr(), c.fits ? 0 : 3) << c.columns;
        if (!c.fits) {
            EXPECT_EQ(lines(), (std::vector<std::string>{" Too many coloumns in the result set ",
                                                         "Error executing the statement"}));
        }
        run({"terminate"});
    }
    forget_settings();
}

TEST_F(DbStatementTest, TheWordsOfTheStatementTexts) {
    odbc_channel_attach();
    vel_putenv("SQL_AUTOCOMMIT=SQL_AUTOCOMMIT_OFF");
    run({"initiate", "database " + db_ + " \"velkotest\"", "create table w (a, b)",
         "insert into w values (1, 2), (3, 4)", "commit", "cursor %7", "select a, b from w"});
    int cursor = 0, at_end = 0;
    odbc_cursor_state(&cursor, &at_end);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(next_row(2), "1 2");
    const struct {
        const char *text;
        const char *separator;
    } separators[] = {
        {"separator \";\"", ";"}, {"separator \"\"", ";"}, {"SEPARATOR \"X\"", "x"},
        {"separator", "x"}, {"separator \"", ""},
    };
    for (const auto &s : separators) {
        run({s.text});
        EXPECT_STREQ(io_channel_hooks().db_separator(), s.separator) << s.text;
    }
    run({"rewind cursor %7"});
    EXPECT_EQ(next_row(2), "12");
    clear_output();
    run({"rewind cursor %22", "cursor %22", "cursor %6"});
    EXPECT_EQ(lines(), std::vector<std::string>{"** Invalid cursor index. Max is [16] **"});
    odbc_cursor_state(&cursor, &at_end);
    EXPECT_EQ(cursor, 1);
    // A transaction rolled back leaves nothing; one committed stays.
    run({"insert into w values (5, 6)", "rollback", "insert into w values (7, 8)", "COMMIT"});
    EXPECT_EQ(rows("select count(*) from w"), std::vector<std::string>{"3"});
    // exit followed by another word is SQL; EXIT alone closes the source.
    set_iferr_state(0);
    run({"exit now"});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(odbc_is_connected());
    run({"EXIT"});
    EXPECT_FALSE(odbc_is_connected());
}

}  // namespace
