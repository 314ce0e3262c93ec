// The ODBC layer of the DB statement over unixODBC: the driver-manager
// environment, one connection (the database channel 6) and the direct
// execution of statement texts. A statement that gives rows keeps them as
// one of 16 cursors (DbCursor), read a row at a time through the channel
// hooks with one row fetched ahead, so that the end of the rows is known
// before a READ runs into it. The query strings have a cursor of their own
// beside those 16, so that evaluating one never disturbs the rows a READ
// loop is working through. Result lines are plain message lines; the
// connection text is built here and never shown or kept.
#include <sql.h>
#include <sqlext.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/odbc_library.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

// The separator between the fields of a row as the channel hands it out.
constexpr char kRowSeparator[] = "|";

// The rows of one statement: the statement handle while rows are left and
// the next row, already fetched.
struct DbCursor {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLSMALLINT columns = 0;
    bool has_row = false;
    std::string row;
};

// The slot of the query strings' cursor; the I/O statements use 1..16.
constexpr size_t kQueryCursor = 0;

struct OdbcLink {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    int connected = 0;
    std::array<DbCursor, kDbCursors + 1> cursors{};  // 0 query strings, 1..16 I/O
    int current = 1;
};

OdbcLink &link() {
    static OdbcLink l;
    return l;
}

void line(const char *text) { message_line_out(text, int(std::string(text).size())); }

void fail(const char *text) {
    line(text);
    kernel_flags().global_status = 1;
    set_iferr(3);
}

void release_cursor(DbCursor &c) {
    if (c.stmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, c.stmt);
    c = DbCursor{};
}

// One column of the current row as text ("" for NULL), read in pieces so
// that a long value is not cut by the buffer.
std::string column_text(SQLHSTMT stmt, SQLUSMALLINT column) {
    std::string text;
    for (;;) {
        char piece[256];
        SQLLEN got = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_CHAR, piece, sizeof piece, &got);
        if (!SQL_SUCCEEDED(rc) || got == SQL_NULL_DATA) break;
        const size_t room = sizeof piece - 1;
        const bool cut = rc == SQL_SUCCESS_WITH_INFO && (got == SQL_NO_TOTAL || size_t(got) > room);
        text.append(piece, cut ? room : size_t(got));
        if (!cut) break;
    }
    return text;
}

// Fetches the row after the one handed out; at the end the statement is
// released and the cursor holds no row.
void fetch_ahead(DbCursor &c) {
    c.row.clear();
    c.has_row = c.stmt != SQL_NULL_HSTMT && SQL_SUCCEEDED(SQLFetch(c.stmt));
    if (!c.has_row) {
        release_cursor(c);
        return;
    }
    for (SQLUSMALLINT k = 1; k <= SQLUSMALLINT(c.columns); ++k) {
        if (k > 1) c.row += kRowSeparator;
        c.row += column_text(c.stmt, k);
    }
}

bool cursor_in_range(int n) { return n >= 1 && n <= kDbCursors; }

// Hands out the cursor's next row (at most max characters, NUL-terminated,
// the rest of a longer row dropped) and fetches the one after; -1 when no
// row is left.
int hand_out_row(DbCursor &c, char *line, int max) {
    if (max >= 0) line[0] = 0;
    if (!c.has_row || max < 0) return -1;
    const int n = int(c.row.size()) < max ? int(c.row.size()) : max;
    std::memcpy(line, c.row.data(), size_t(n));
    line[n] = 0;
    fetch_ahead(c);
    return n;
}

// Runs a statement text on the open data source: IF-error 3 and false when
// it fails or no source is open. A statement that gives rows is handed back
// in *rows with its column count (the caller owns it); otherwise *rows is
// SQL_NULL_HSTMT.
bool run_statement(const char *text, int length, SQLHSTMT *rows, SQLSMALLINT *columns) {
    OdbcLink &l = link();
    *rows = SQL_NULL_HSTMT;
    *columns = 0;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!l.connected || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, l.dbc, &stmt))) {
        set_iferr(3);
        return false;
    }
    std::string sql(text, size_t(length > 0 ? length : 0));
    const SQLRETURN rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(&sql[0]), SQLINTEGER(sql.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        set_iferr(3);
        return false;
    }
    SQLSMALLINT n = 0;
    if (rc == SQL_NO_DATA || !SQL_SUCCEEDED(SQLNumResultCols(stmt, &n)) || n <= 0) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return true;
    }
    *rows = stmt;
    *columns = n;
    return true;
}

// Gives the cursor the rows of a statement and fetches the first.
void take_rows(DbCursor &c, SQLHSTMT stmt, SQLSMALLINT columns) {
    release_cursor(c);
    c.stmt = stmt;
    c.columns = columns;
    fetch_ahead(c);
}

// The channel entries of the database channel.
int channel_is_open(int channel) { return channel == kDatabaseChannel && link().connected ? 1 : 0; }

int channel_read_line(int channel, int cursor, char *line, int max) {
    if (max >= 0) line[0] = 0;
    if (!channel_is_open(channel) || !odbc_select_cursor(cursor)) return -1;
    return hand_out_row(link().cursors[size_t(cursor)], line, max);
}

int channel_write_line(int channel, int cursor, const char *text, int length) {
    if (!channel_is_open(channel) || !odbc_select_cursor(cursor)) return -1;
    return odbc_execute(text, length) == 0 ? 0 : -1;
}

int channel_at_end(int channel, int cursor) {
    if (!channel_is_open(channel) || !cursor_in_range(cursor)) return 1;
    return link().cursors[size_t(cursor)].has_row ? 0 : 1;
}

const char *channel_separator() { return kRowSeparator; }

void close_source() {
    OdbcLink &l = link();
    for (DbCursor &c : l.cursors) release_cursor(c);
    l.current = 1;
    if (l.dbc == SQL_NULL_HDBC) return;
    if (l.connected) {
        SQLDisconnect(l.dbc);
        line("Data Source now closed");
    }
    SQLFreeHandle(SQL_HANDLE_DBC, l.dbc);
    l.dbc = SQL_NULL_HDBC;
    l.connected = 0;
}

}  // namespace

extern "C" {

void odbc_load_driver_manager(void) {
    OdbcLink &l = link();
    if (l.env == SQL_NULL_HENV) {
        // Every ODBC call below happens on an environment made here, so
        // the library is loaded (or found missing) at this one place.
        std::string why;
        if (!odbc_library().load(&why)) {
            line(why.c_str());
            fail("Error loading the Driver Manager");
            return;
        }
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &l.env)) ||
            !SQL_SUCCEEDED(SQLSetEnvAttr(l.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
            if (l.env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, l.env);
            l.env = SQL_NULL_HENV;
            fail("Error loading the Driver Manager");
            return;
        }
    }
    line("Driver Manager now loaded");
}

void odbc_connect(const char *database, const char *name) {
    OdbcLink &l = link();
    close_source();
    std::string text;
    if (name && *name) text += std::string("DSN=") + name + ";";
    if (database && *database) {
        const std::string db = database;
        text += "DBQ=" + db + ";";
        // Drivers such as the SQLite one take the file as Database= only.
        text += "Database=" + db.substr(0, db.find(';')) + ";";
    }
    bool ok = l.env != SQL_NULL_HENV && SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, l.env, &l.dbc));
    if (ok) {
        SQLCHAR out[1024];
        SQLSMALLINT out_length = 0;
        ok = SQL_SUCCEEDED(SQLDriverConnect(l.dbc, nullptr, reinterpret_cast<SQLCHAR *>(&text[0]), SQLSMALLINT(text.size()),
                                            out, sizeof out, &out_length, SQL_DRIVER_NOPROMPT));
    }
    text.assign(text.size(), '\0');  // the text may hold credentials
    if (!ok) {
        if (l.dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, l.dbc);
        l.dbc = SQL_NULL_HDBC;
        fail("Error connecting to the data source");
        return;
    }
    l.connected = 1;
    io_set_process_slot(kDatabaseChannel);
    line("Data Source now open");
}

int odbc_execute(const char *text, int length) {
    SQLHSTMT rows = SQL_NULL_HSTMT;
    SQLSMALLINT columns = 0;
    if (!run_statement(text, length, &rows, &columns)) return 1;
    if (rows != SQL_NULL_HSTMT) take_rows(link().cursors[size_t(link().current)], rows, columns);
    return 0;
}

int odbc_query_execute(const char *text, int length) {
    DbCursor &c = link().cursors[kQueryCursor];
    release_cursor(c);
    SQLHSTMT rows = SQL_NULL_HSTMT;
    SQLSMALLINT columns = 0;
    if (!run_statement(text, length, &rows, &columns)) return 1;
    if (rows != SQL_NULL_HSTMT) take_rows(c, rows, columns);
    return 0;
}

int odbc_query_row(char *line, int max) { return hand_out_row(link().cursors[kQueryCursor], line, max); }

int odbc_select_cursor(int n) {
    if (!cursor_in_range(n)) {
        vel_printf("** Invalid cursor index. Max is [%d] **\n", kDbCursors);
        return 0;
    }
    link().current = n;
    return 1;
}

void odbc_cursor_state(int *cursor, int *at_end) {
    const OdbcLink &l = link();
    *cursor = l.current;
    *at_end = l.connected && l.cursors[size_t(l.current)].has_row ? 0 : 1;
}

void odbc_channel_attach(void) {
    IoChannelHooks &h = io_channel_hooks();
    h.is_open = channel_is_open;
    h.read_line = channel_read_line;
    h.write_line = channel_write_line;
    h.at_end = channel_at_end;
    h.db_separator = channel_separator;
}

void odbc_terminate(void) {
    OdbcLink &l = link();
    close_source();
    if (l.env == SQL_NULL_HENV || !SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_ENV, l.env))) {
        l.env = SQL_NULL_HENV;
        fail("Error disconnecting from the Driver Manager");
        return;
    }
    l.env = SQL_NULL_HENV;
    line("Disconnected from the Driver Manager");
}

int odbc_is_connected(void) { return link().connected; }
}
