// The ODBC layer of the DB statement over unixODBC: the driver-manager
// environment with the column buffers, one connection with its 16 cursors
// (statement handles whose columns are bound as text of 132 bytes), the
// words of the statement texts (exit, separator, cursor, rewind cursor,
// commit, rollback) and SQL passed on unchanged. A cursor's rows are
// fetched one ahead, so that the end of the rows is known before a READ
// runs into it; every ODBC call leaves its outcome in the setting
// SQL_ERROR. The query strings have a cursor of their own beside those 16,
// so that evaluating one never disturbs the rows a READ loop is working
// through. The connection text is built here and never shown or kept.
#include <sql.h>
#include <sqlext.h>

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/odbc_library.h"
#include "cmdlang/text/string_services.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"

namespace {

// A column's text buffer; a value of 132 bytes or more did not fit.
constexpr int kColumnBuffer = 132;
// The longest row text handed out.
constexpr size_t kRowMax = 1024;
// The column limit when MAX_DB_COL is not set.
constexpr int kDefaultColumns = 25;

// The rows of one statement for the query strings: the statement handle
// while rows are left and the next row, already fetched, its fields
// joined by "|".
struct QueryCursor {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLSMALLINT columns = 0;
    bool has_row = false;
    std::string row;
};

// One of the 16 cursors of the I/O statements.
struct DbCursor {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    int columns = 0;      // bound columns of its result set (0: no rows)
    bool rewind = false;  // the next fetch starts at the first row
    bool has_row = false;  // a row is fetched ahead into the column buffers
};

enum class Kind { kEnvironment, kConnection, kStatement };

struct OdbcLink {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    int connected = 0;
    std::array<DbCursor, kDbCursors> cursors{};  // cursor k at index k - 1
    int current = 0;                             // index of the current cursor
    QueryCursor query;
    char separator[2] = {' ', 0};
    int max_columns = kDefaultColumns;
    int disconnect_pause = 0;  // milliseconds (PATCH2836)
    std::vector<char> text;       // 16 x max_columns x 132 bytes
    std::vector<SQLLEN> lengths;  // 16 x max_columns
    std::vector<SQLSMALLINT> types;
    bool numeric_types = false;  // PATCH4308: describe and reformat numbers
    std::string hidden;          // SQL_CONNECT's text, kept out of every message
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

std::string setting(const char *name, bool *set = nullptr) {
    char *value = vel_getenv(name);
    if (set) *set = value != nullptr;
    std::string s = value ? value : "";
    std::free(value);
    return s;
}

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool begins(const std::string &s, const char *word) { return s.compare(0, std::strlen(word), word) == 0; }

// --- SQL_ERROR ---

void put_error(const std::string &value) {
    std::string text = "SQL_ERROR = " + value;
    const std::string &hidden = link().hidden;
    for (size_t at; !hidden.empty() && (at = text.find(hidden)) != std::string::npos;)
        text.replace(at, hidden.size(), "...");
    vel_putenv(text.c_str());
}

SQLHANDLE handle_of(Kind kind, SQLSMALLINT *type) {
    OdbcLink &l = link();
    switch (kind) {
        case Kind::kEnvironment: *type = SQL_HANDLE_ENV; return l.env;
        case Kind::kConnection: *type = SQL_HANDLE_DBC; return l.dbc;
        case Kind::kStatement: *type = SQL_HANDLE_STMT; return l.cursors[size_t(l.current)].stmt;
    }
    return SQL_NULL_HANDLE;
}

// Records the outcome of an ODBC call in SQL_ERROR: success with the
// separator and the return code, else the native code and the message of
// the handle's last diagnostic record (its state when it has none).
void record_result(SQLRETURN rc, Kind kind, SQLHANDLE handle = SQL_NULL_HANDLE, SQLSMALLINT type = 0) {
    OdbcLink &l = link();
    char text[1200];
    if (SQL_SUCCEEDED(rc)) {
        std::snprintf(text, sizeof text, "00000 %s %d", l.separator, int(rc));
        put_error(text);
        return;
    }
    if (rc == SQL_NO_DATA) {
        std::snprintf(text, sizeof text, "0 %s no more rows", l.separator);
        put_error(text);
        return;
    }
    if (!handle) handle = handle_of(kind, &type);
    if (!l.connected && kind != Kind::kEnvironment && handle == SQL_NULL_HANDLE) {
        put_error("generic SQL_ERROR: connection not yet established");
        return;
    }
    SQLINTEGER native = 0;
    std::string kept;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {}, message[1024] = {};
        SQLINTEGER code = 0;
        SQLSMALLINT length = 0;
        if (handle == SQL_NULL_HANDLE ||
            !SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state, &code, message, sizeof message, &length)))
            break;
        if (record == 1) {
            native = code;
            kept = reinterpret_cast<char *>(state);
        }
        if (message[0]) kept = reinterpret_cast<char *>(message);
    }
    if (kept.empty() && !l.connected) {
        put_error("generic SQL_ERROR: connection not yet established");
        return;
    }
    std::snprintf(text, sizeof text, "%d %s %s", int(native), l.separator, kept.c_str());
    put_error(text);
}

// --- the query strings' cursor: fields joined by "|", NULL empty ---

void release_query(QueryCursor &c) {
    if (c.stmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, c.stmt);
    c = QueryCursor{};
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

void fetch_query_ahead(QueryCursor &c) {
    c.row.clear();
    c.has_row = c.stmt != SQL_NULL_HSTMT && SQL_SUCCEEDED(SQLFetch(c.stmt));
    if (!c.has_row) {
        release_query(c);
        return;
    }
    for (SQLUSMALLINT k = 1; k <= SQLUSMALLINT(c.columns); ++k) {
        if (k > 1) c.row += "|";
        c.row += column_text(c.stmt, k);
    }
}

// --- the 16 cursors ---

char *column_buffer(size_t cursor, int column) {
    OdbcLink &l = link();
    return &l.text[(cursor * size_t(l.max_columns) + size_t(column)) * kColumnBuffer];
}

SQLLEN &column_length(size_t cursor, int column) {
    OdbcLink &l = link();
    return l.lengths[cursor * size_t(l.max_columns) + size_t(column)];
}

bool numeric_type(SQLSMALLINT type) {
    return type == SQL_NUMERIC || type == SQL_DECIMAL || type == SQL_FLOAT || type == SQL_REAL || type == SQL_DOUBLE;
}

// The row text of the bound columns: values joined by the separator, NULL
// and empty values as "0" (nothing with PATCH3293 set), values that did not
// fit as "TOO BIG OBJECT", characters outside 32..126 as blanks, at most
// 1024 characters.
std::string row_text(size_t cursor) {
    OdbcLink &l = link();
    const DbCursor &c = l.cursors[cursor];
    bool set = false;
    setting("PATCH3293", &set);
    const bool nulls_empty = set;
    std::string row;
    bool after_null = false;
    auto append = [&row](const std::string &s) {
        for (char ch : s) {
            if (row.size() >= kRowMax) return;
            const unsigned char u = static_cast<unsigned char>(ch);
            row += u < 32 || u > 126 ? ' ' : ch;
        }
    };
    for (int k = 0; k < c.columns; ++k) {
        const SQLLEN length = column_length(cursor, k);
        if (length == SQL_NULL_DATA || length <= 0) {
            if (!row.empty()) append(l.separator);
            if (!nulls_empty) append("0");
            after_null = true;
            continue;
        }
        if (!row.empty() || after_null) append(l.separator);
        after_null = false;
        if (length >= kColumnBuffer) {
            append("TOO BIG OBJECT");
            continue;
        }
        std::string value(column_buffer(cursor, k), size_t(length));
        if (l.numeric_types && numeric_type(l.types[size_t(k)])) {
            char formatted[64] = {};
            int n = 0;
            format_real(std::atof(value.c_str()), formatted, 1, &n);
            std::string f(formatted, size_t(n > 0 ? n : 0));
            const size_t first = f.find_first_not_of(' ');
            f = first == std::string::npos ? std::string() : f.substr(first);
            const size_t blank = f.find(' ');
            if (blank != std::string::npos) f.resize(blank);
            value = f;
        }
        append(value);
    }
    return row;
}

// Fetches the row after the one handed out (the first after a rewind)
// into the cursor's column buffers.
void fetch_ahead(size_t cursor) {
    DbCursor &c = link().cursors[cursor];
    c.has_row = false;
    if (c.stmt == SQL_NULL_HSTMT || c.columns == 0) return;
    const SQLRETURN rc = SQLFetchScroll(c.stmt, c.rewind ? SQL_FETCH_FIRST : SQL_FETCH_NEXT, 0);
    c.rewind = false;
    record_result(rc, Kind::kStatement, c.stmt, SQL_HANDLE_STMT);
    c.has_row = SQL_SUCCEEDED(rc);
}

bool cursor_in_range(int n) { return n >= 1 && n <= kDbCursors; }

// A statement handle for the cursor: rows that can be read again from the
// first one (dynamic ones when SQL_CURSOR_TYPE asks for them).
SQLRETURN new_statement(SQLHSTMT *stmt) {
    OdbcLink &l = link();
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, l.dbc, stmt);
    if (!SQL_SUCCEEDED(rc)) return rc;
    const SQLULEN type = setting("SQL_CURSOR_TYPE") == "SQL_CURSOR_DYNAMIC" ? SQL_CURSOR_DYNAMIC : SQL_CURSOR_STATIC;
    SQLSetStmtAttr(*stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(type), 0);
    return rc;
}


// Runs SQL for the current cursor, once, on a statement handle of its
// own: a "select" that ran takes the cursor over (its rows replace those
// before, its columns are bound and its first row fetched); any other
// statement, and one that failed, leave the cursor's rows as they were.
bool exec_sql(const std::string &sql) {
    OdbcLink &l = link();
    if (!l.connected) {
        record_result(SQL_ERROR, Kind::kStatement);
        return false;
    }
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLRETURN rc = new_statement(&stmt);
    if (!SQL_SUCCEEDED(rc)) {
        record_result(rc, Kind::kConnection);
        return false;
    }
    std::string text = sql.substr(0, 1023);
    rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(&text[0]), SQLINTEGER(text.size()));
    record_result(rc, Kind::kStatement, stmt, SQL_HANDLE_STMT);
    const bool ran = SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA;
    // A query's rows are bound only for a select, in any case and after
    // any leading blanks and tabs the driver ignores as well.
    if (!ran || !text_starts_with(text.c_str(), "select", 1)) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return ran;
    }
    SQLSMALLINT count = 0;
    SQLNumResultCols(stmt, &count);
    if (count > l.max_columns || count <= 0) {
        line(count > 0 ? " Too many coloumns in the result set " : " No coloumns in the result set ");
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return false;
    }
    const size_t k = size_t(l.current);
    DbCursor &c = l.cursors[k];
    if (c.stmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, c.stmt);
    c = DbCursor{};
    c.stmt = stmt;
    for (int i = 0; i < count; ++i) {
        if (l.numeric_types) {
            SQLCHAR name[64];
            SQLSMALLINT name_length = 0, nullable = 0, digits = 0;
            SQLULEN size = 0;
            SQLDescribeCol(stmt, SQLUSMALLINT(i + 1), name, sizeof name, &name_length, &l.types[size_t(i)], &size,
                           &digits, &nullable);
        }
        SQLBindCol(stmt, SQLUSMALLINT(i + 1), SQL_C_CHAR, column_buffer(k, i), kColumnBuffer, &column_length(k, i));
    }
    c.columns = count;
    fetch_ahead(k);
    return true;
}

bool transact(SQLSMALLINT kind) {
    OdbcLink &l = link();
    if (!l.connected) {
        record_result(SQL_ERROR, Kind::kConnection);
        return false;
    }
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, l.dbc, kind);
    record_result(rc, Kind::kConnection);
    return SQL_SUCCEEDED(rc);
}

// The number after the percent sign of "cursor %N", or -1.
int percent_number(const std::string &text, size_t at) {
    const std::string digits = text.substr(at, 131);
    char *end = nullptr;
    const long n = std::strtol(digits.c_str(), &end, 10);
    return end == digits.c_str() ? -1 : int(n);
}

// The channel entries of the database channel.
int channel_is_open(int channel) { return channel == kDatabaseChannel && link().connected ? 1 : 0; }

int hand_out(std::string &row, bool has_row, char *line, int max) {
    if (max >= 0) line[0] = 0;
    if (!has_row || max < 0) return -1;
    const int n = int(row.size()) < max ? int(row.size()) : max;
    std::memcpy(line, row.data(), size_t(n));
    line[n] = 0;
    return n;
}

int channel_read_line(int channel, int cursor, char *line, int max) {
    if (max >= 0) line[0] = 0;
    if (!channel_is_open(channel) || !odbc_select_cursor(cursor)) return -1;
    const size_t k = size_t(cursor - 1);
    DbCursor &c = link().cursors[k];
    // The row is made when it is handed out, with the separator and the
    // switches in force then.
    std::string row = c.has_row ? row_text(k) : std::string();
    const int n = hand_out(row, c.has_row, line, max);
    if (n >= 0) fetch_ahead(k);
    return n;
}

int channel_write_line(int channel, int cursor, const char *text, int length) {
    if (!channel_is_open(channel) || !odbc_select_cursor(cursor)) return -1;
    int n = length, status = 0;
    odbc_statement(text, &n, &status);
    return status == 0 ? 0 : -1;
}

int channel_at_end(int channel, int cursor) {
    if (!channel_is_open(channel) || !cursor_in_range(cursor)) return 1;
    return link().cursors[size_t(cursor - 1)].has_row ? 0 : 1;
}

const char *channel_separator() { return link().separator; }

// Releases the cursors and the connection; false when the driver refuses.
bool disconnect() {
    OdbcLink &l = link();
    for (DbCursor &c : l.cursors) {
        if (c.stmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, c.stmt);
        c = DbCursor{};
    }
    release_query(l.query);
    l.current = 0;
    bool ok = true;
    if (l.dbc != SQL_NULL_HDBC) {
        if (l.connected) {
            const SQLRETURN rc = SQLDisconnect(l.dbc);
            record_result(rc, Kind::kConnection);
            if (!SQL_SUCCEEDED(rc)) {
                line(" SQLDisconnect failed !");
                ok = false;
            } else if (l.disconnect_pause > 0) {
                usleep(useconds_t(l.disconnect_pause) * 1000);
            }
        }
        SQLFreeHandle(SQL_HANDLE_DBC, l.dbc);
        l.dbc = SQL_NULL_HDBC;
    }
    l.connected = 0;
    return ok;
}

// The connection options read from the settings, each compared whole.
void set_connection_options() {
    OdbcLink &l = link();
    const struct {
        const char *name;
        SQLINTEGER attribute;
        std::vector<std::pair<const char *, SQLULEN>> values;
    } options[] = {
        {"SQL_ACCESS_MODE", SQL_ATTR_ACCESS_MODE, {{"SQL_MODE_READ_WRITE", 0}, {"SQL_MODE_READ_ONLY", 1}}},
        {"SQL_AUTOCOMMIT", SQL_ATTR_AUTOCOMMIT, {{"SQL_AUTOCOMMIT_ON", 1}, {"SQL_AUTOCOMMIT_OFF", 0}}},
        {"SQL_TXN_ISOLATION",
         SQL_ATTR_TXN_ISOLATION,
         {{"SQL_TXN_READ_UNCOMMITTED", 1}, {"SQL_TXN_READ_COMMITTED", 2}, {"SQL_TXN_REPEATABLE_READ", 4},
          {"SQL_TXN_SERIALIZABLE", 8}}},
    };
    for (const auto &o : options) {
        const std::string value = setting(o.name);
        for (const auto &v : o.values)
            if (value == v.first)
                record_result(SQLSetConnectAttr(l.dbc, o.attribute, reinterpret_cast<SQLPOINTER>(v.second), 0),
                              Kind::kConnection);
    }
    bool set = false;
    const std::string timeout = setting("SQL_LOGIN_TIMEOUT", &set);
    if (set && !timeout.empty() && timeout.find_first_not_of("0123456789") == std::string::npos)
        record_result(SQLSetConnectAttr(l.dbc, SQL_ATTR_LOGIN_TIMEOUT,
                                        reinterpret_cast<SQLPOINTER>(SQLULEN(std::strtoul(timeout.c_str(), nullptr, 10))), 0),
                      Kind::kConnection);
}

}  // namespace

extern "C" {

void odbc_load_driver_manager(void) {
    OdbcLink &l = link();
    l.separator[0] = ' ';
    if (l.env == SQL_NULL_HENV) {
        // Every ODBC call below happens on an environment made here, so
        // the library is loaded (or found missing) at this one place.
        std::string why;
        if (!odbc_library().load(&why)) {
            line(why.c_str());
            fail("Error loading the Driver Manager");
            return;
        }
        bool set = false;
        const std::string columns = setting("MAX_DB_COL", &set);
        l.max_columns = set ? std::atoi(columns.c_str()) : kDefaultColumns;
        if (l.max_columns < 1) l.max_columns = kDefaultColumns;
        l.text.assign(size_t(kDbCursors) * size_t(l.max_columns) * kColumnBuffer, 0);
        l.lengths.assign(size_t(kDbCursors) * size_t(l.max_columns), 0);
        l.types.assign(size_t(l.max_columns), 0);
        l.disconnect_pause = std::atoi(setting("PATCH2836").c_str());
        const std::string types = setting("PATCH4308");
        l.numeric_types = types == "YES" || types == "yes";
        const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &l.env);
        record_result(rc, Kind::kEnvironment);
        if (!SQL_SUCCEEDED(rc) ||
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
    if (l.connected) odbc_disconnect_command();
    else disconnect();
    std::string text;
    if (name && *name) text += std::string("DSN=") + name + ";";
    if (database && *database) {
        const std::string db = database;
        text += "DBQ=" + db + ";";
        // Drivers such as the SQLite one take the file as Database= only.
        text += "Database=" + db.substr(0, db.find(';')) + ";";
    }
    // The extra attributes of SQL_CONNECT may hold a password: they never
    // reach SQL_ERROR, a message or a log.
    l.hidden = setting("SQL_CONNECT");
    bool ok = false;
    if (l.env == SQL_NULL_HENV) {
        record_result(SQL_ERROR, Kind::kConnection);
    } else if (text.empty()) {
        // Nothing names a data source; no one is asked to choose one.
        put_error(std::string("0 ") + l.separator + " no data source or database given");
    } else {
        SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, l.env, &l.dbc);
        record_result(rc, Kind::kEnvironment);
        if (SQL_SUCCEEDED(rc)) {
            SQLCHAR out[1024];
            SQLSMALLINT out_length = 0;
            rc = SQLDriverConnect(l.dbc, nullptr, reinterpret_cast<SQLCHAR *>(&text[0]), SQLSMALLINT(text.size()), out,
                                  sizeof out, &out_length, SQL_DRIVER_NOPROMPT);
            std::memset(out, 0, sizeof out);
            record_result(rc, Kind::kConnection, l.dbc, SQL_HANDLE_DBC);
            ok = SQL_SUCCEEDED(rc);
        }
    }
    text.assign(text.size(), '\0');
    if (!ok) {
        if (l.dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, l.dbc);
        l.dbc = SQL_NULL_HDBC;
        fail("Error connecting to the data source");
        return;
    }
    l.connected = 1;
    set_connection_options();
    for (DbCursor &c : l.cursors) {
        c = DbCursor{};
        const SQLRETURN rc = new_statement(&c.stmt);
        if (!SQL_SUCCEEDED(rc)) {
            record_result(rc, Kind::kConnection);
            disconnect();
            fail("Error connecting to the data source");
            return;
        }
    }
    l.current = 0;
    io_set_process_slot(kDatabaseChannel);
    line("Data Source now open");
}

void odbc_disconnect_command(void) {
    if (!disconnect()) {
        fail("Error disconnecting from the data source");
        return;
    }
    line("Data Source now closed");
}

void odbc_statement(const char *text, int *length, int *status) {
    OdbcLink &l = link();
    *status = 0;
    std::string t(text, size_t(*length > 0 ? *length : 0));
    t = t.substr(0, strnlen(t.c_str(), t.size()));
    const size_t first = t.find_first_not_of(' ');
    t = first == std::string::npos ? std::string() : t.substr(first, 1023);
    const std::string lo = lower(t);
    if (lo == "exit") {
        if (l.connected) odbc_disconnect_command();
        return;
    }
    if (begins(lo, "separator")) {
        const size_t quote = lo.find('"', 9);
        if (quote != std::string::npos) {
            const char c = quote + 1 < lo.size() ? lo[quote + 1] : '\0';
            if (c != '"') odbc_set_separator(&c);
        }
        return;
    }
    if (begins(lo, "cursor %")) {
        odbc_select_cursor(percent_number(lo, 8) - 5);
        return;
    }
    if (begins(lo, "rewind cursor %")) {
        const int n = percent_number(lo, 15);
        if (n >= 6 && n <= 21) odbc_rewind_cursor(n - 5);
        return;
    }
    if (begins(lo, "commit") || begins(lo, "rollback")) {
        if (!transact(begins(lo, "commit") ? SQL_COMMIT : SQL_ROLLBACK)) {
            line("Error executing the statement");
            *status = 1;
        }
        return;
    }
    if (!exec_sql(t)) {
        line("Error executing the statement");
        *status = 1;
        return;
    }
    *length = 0;
}

int odbc_query_execute(const char *text, int length) {
    OdbcLink &l = link();
    QueryCursor &c = l.query;
    release_query(c);
    if (!l.connected || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, l.dbc, &c.stmt))) {
        c.stmt = SQL_NULL_HSTMT;
        set_iferr(3);
        return 1;
    }
    std::string sql(text, size_t(length > 0 ? length : 0));
    const SQLRETURN rc = SQLExecDirect(c.stmt, reinterpret_cast<SQLCHAR *>(&sql[0]), SQLINTEGER(sql.size()));
    record_result(rc, Kind::kStatement, c.stmt, SQL_HANDLE_STMT);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        release_query(c);
        set_iferr(3);
        return 1;
    }
    SQLSMALLINT n = 0;
    if (rc == SQL_NO_DATA || !SQL_SUCCEEDED(SQLNumResultCols(c.stmt, &n)) || n <= 0) {
        release_query(c);
        return 0;
    }
    c.columns = n;
    fetch_query_ahead(c);
    return 0;
}

int odbc_query_row(char *line, int max) {
    QueryCursor &c = link().query;
    const int n = hand_out(c.row, c.has_row, line, max);
    if (n >= 0) fetch_query_ahead(c);
    return n;
}

int odbc_select_cursor(int n) {
    if (!cursor_in_range(n)) {
        vel_printf("** Invalid cursor index. Max is [%d] **\n", kDbCursors);
        return 0;
    }
    link().current = n - 1;
    return 1;
}

int odbc_rewind_cursor(int n) {
    if (!cursor_in_range(n)) {
        vel_printf("** Invalid cursor index. Max is [%d] **\n", kDbCursors);
        return 0;
    }
    DbCursor &c = link().cursors[size_t(n - 1)];
    c.rewind = true;
    fetch_ahead(size_t(n - 1));
    return 1;
}

void odbc_set_separator(const char *text) {
    link().separator[0] = text ? text[0] : '\0';
    link().separator[1] = 0;
}

void odbc_cursor_state(int *cursor, int *at_end) {
    const OdbcLink &l = link();
    *cursor = l.current + 1;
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
    if (l.connected) odbc_disconnect_command();
    else disconnect();
    if (l.env == SQL_NULL_HENV) {
        fail("Error disconnecting from the Driver Manager");
        return;
    }
    record_result(SQLFreeHandle(SQL_HANDLE_ENV, l.env), Kind::kEnvironment);
    l.env = SQL_NULL_HENV;
    l.text.clear();
    l.lengths.clear();
    l.types.clear();
    l.text.shrink_to_fit();
    l.lengths.shrink_to_fit();
    l.types.shrink_to_fit();
    line("Disconnected from the Driver Manager");
}

int odbc_is_connected(void) { return link().connected; }
}
