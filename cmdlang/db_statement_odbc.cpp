// The ODBC layer of the DB statement over unixODBC: the driver-manager
// environment, one connection (the database channel) and the direct
// execution of statement texts. Result lines are plain message lines; the
// connection text is built here and never shown or kept.
#include <sql.h>
#include <sqlext.h>

#include <string>

#include "cmdlang/db_statement.h"
#include "kernel/flags.h"
#include "kernel/output.h"

namespace {

// connected is 1 only while dbc holds an open connection, and dbc is allocated from env, so the
// handles are released in the order connection, then environment.
struct OdbcLink {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    int connected = 0;
};

OdbcLink &link() {
    static OdbcLink l;
    return l;
}

void line(const char *text) { message_line_out(text, int(std::string(text).size())); }

// The common end of a failed load, connect or disconnect. A failed SQL statement does not come
// through here: it sets the IF-error without a line or the global status.
void fail(const char *text) {
    line(text);
    kernel_flags().global_status = 1;
    set_iferr(3);
}

void close_source() {
    OdbcLink &l = link();
    // With no connection handle there is nothing to do, which lets callers close without asking
    // first.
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
    // Loading again keeps the existing environment, and with it any open connection, and just
    // repeats the message.
    if (l.env == SQL_NULL_HENV) {
        // ODBC wants the version set before a connection handle is allocated from the environment.
        // If that second step fails, the environment already exists and is freed again below.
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
    // The old source is closed before the new one is tried, so a failed connect leaves no source
    // open.
    close_source();
    std::string text;
    if (name && *name) text += std::string("DSN=") + name + ";";
    if (database && *database) {
        const std::string db = database;
        // The database text may carry further keys after a semicolon, so only the part before the
        // first one is repeated as the file: "a.mdb;X=1" gives "DBQ=a.mdb;X=1;Database=a.mdb;".
        text += "DBQ=" + db + ";";
        // Drivers such as the SQLite one take the file as Database= only.
        text += "Database=" + db.substr(0, db.find(';')) + ";";
    }
    // Without a loaded driver manager this fails at once, with the same message as a refused
    // connection.
    bool ok = l.env != SQL_NULL_HENV && SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, l.env, &l.dbc));
    if (ok) {
        SQLCHAR out[1024];
        SQLSMALLINT out_length = 0;
        // NOPROMPT makes the driver return an error for missing details instead of opening a
        // dialog of its own.
        ok = SQL_SUCCEEDED(SQLDriverConnect(l.dbc, nullptr, reinterpret_cast<SQLCHAR *>(&text[0]), SQLSMALLINT(text.size()),
                                            out, sizeof out, &out_length, SQL_DRIVER_NOPROMPT));
    }
    text.assign(text.size(), '\0');  // the text may hold credentials
    if (!ok) {
        // The handle can exist although the connect failed. It was never connected, so it is freed
        // without a disconnect.
        if (l.dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, l.dbc);
        l.dbc = SQL_NULL_HDBC;
        fail("Error connecting to the data source");
        return;
    }
    l.connected = 1;
    line("Data Source now open");
}

int odbc_execute(const char *text, int length) {
    OdbcLink &l = link();
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!l.connected || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, l.dbc, &stmt))) {
        set_iferr(3);
        return 1;
    }
    // The driver call takes a non-const pointer, so it gets a copy; a negative length gives an
    // empty statement.
    std::string sql(text, size_t(length > 0 ? length : 0));
    const SQLRETURN rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(&sql[0]), SQLINTEGER(sql.size()));
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    // SQL_NO_DATA is no failure: an UPDATE or DELETE that matches no row returns it.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        set_iferr(3);
        return 1;
    }
    return 0;
}

void odbc_terminate(void) {
    OdbcLink &l = link();
    // ODBC refuses to free an environment that still has connection handles, so the source goes
    // first.
    close_source();
    if (l.env == SQL_NULL_HENV || !SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_ENV, l.env))) {
        // The handle is forgotten after a failure too, so a later load starts with a new
        // environment.
        l.env = SQL_NULL_HENV;
        fail("Error disconnecting from the Driver Manager");
        return;
    }
    l.env = SQL_NULL_HENV;
    line("Disconnected from the Driver Manager");
}

int odbc_is_connected(void) { return link().connected; }
}
