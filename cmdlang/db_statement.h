// The database statement DB: lines joined over trailing backslashes, the
// control words initiate, terminate and database, and every other complete
// text run as an SQL statement on the open data source. The ODBC layer
// below it (db_statement_odbc.cpp) keeps the driver-manager environment and
// the connection. Owns DbStatementBuffer.
#pragma once

// The longest joined statement text.
constexpr int kDbStatementMax = 7675;
// The result sets kept at once (cursors 1..16).
constexpr int kDbCursors = 16;

extern "C" {
// One line of a DB statement (zero-terminated). A line ending in a
// backslash (blanks and tabs after it ignored) continues into the next DB
// line, whatever runs between; a complete text is offered to
// db_control_word and otherwise executed as SQL. A joined text longer than
// kDbStatementMax is refused with an "(E) " line and dropped.
void db_statement_line(const char *text);
// 1 when the text starts with initiate, terminate or database (any case,
// written out in full) and was handled, failed or not; 0 for SQL.
int db_control_word(const char *text);
// The rest of a lower-cased "database" statement after the word: the
// database file (completed with ".mdb" unless PATCH3240 is set, kept as
// written otherwise, with ";" and SQL_CONNECT appended when that is set)
// and an optional data-source name in double quotes after one blank.
// 1 when a connection was attempted, 0 on a syntax error.
int db_connect_statement(const char *rest);
// The joined text and continuation flag are forgotten (tests, restart).
void db_statement_reset(void);
// Fills the database entries of the I/O channel hooks: the DB statement
// and, through odbc_channel_attach, the database channel 6.
void db_statement_attach(void);

// --- the ODBC layer ---
// Allocates the driver manager's environment: "Driver Manager now loaded",
// or "Error loading the Driver Manager", GlobalStatus 1 and IF-error 3.
void odbc_load_driver_manager(void);
// Closes an open data source, then connects with "DSN=name;" (when the
// name is not empty) and "DBQ=database;" (when that is not empty; its
// file part is also given as "Database=" for drivers that know only that
// key): "Data Source now open" with channel 6 made the database channel of
// the I/O statements, or "Error connecting to the data source", GlobalStatus
// 1 and IF-error 3. The connection text is never shown.
void odbc_connect(const char *database, const char *name);
// Runs a statement text of length characters on the open data source;
// IF-error 3 when it fails or no data source is open. 0 when done. A
// statement that gives rows (a SELECT) replaces the rows of the current
// cursor; any other statement leaves every cursor as it was.
int odbc_execute(const char *text, int length);
// Makes cursor n (1..16) current: 1; outside that range the line "**
// Invalid cursor index. Max is [16] **" and 0, the current one kept.
int odbc_select_cursor(int n);
// The current cursor and whether its rows are at their end (1 also while
// no data source is open or the cursor holds no rows).
void odbc_cursor_state(int *cursor, int *at_end);
// Closes an open data source, releasing the rows of every cursor ("Data
// Source now closed"), and frees the environment ("Disconnected from the
// Driver Manager", or "Error disconnecting from the Driver Manager",
// GlobalStatus 1 and IF-error 3).
void odbc_terminate(void);
// Fills the database channel's entries of the I/O channel hooks: open
// while a data source is open; reading cursor c hands out its next row,
// fields joined by "|" (NULL as an empty field), and -1 once no row is
// left; writing runs the line as a statement on cursor c; at its end when
// the cursor holds no further row; the separator "|".
void odbc_channel_attach(void);
// 1 while a data source is open.
int odbc_is_connected(void);
}
