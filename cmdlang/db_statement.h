// The database statement DB: lines joined over trailing backslashes, the
// control words initiate, terminate and database, and every other complete
// text run as an SQL statement on the open data source. The ODBC layer
// below it (db_statement_odbc.cpp) keeps the driver-manager environment and
// the connection. Owns DbStatementBuffer.
#pragma once

// The longest joined statement text.
constexpr int kDbStatementMax = 7675;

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
// Fills the database entry of the I/O channel hooks.
void db_statement_attach(void);

// --- the ODBC layer ---
// Allocates the driver manager's environment: "Driver Manager now loaded",
// or "Error loading the Driver Manager", GlobalStatus 1 and IF-error 3.
void odbc_load_driver_manager(void);
// Closes an open data source, then connects with "DSN=name;" (when the
// name is not empty) and "DBQ=database;" (when that is not empty; its
// file part is also given as "Database=" for drivers that know only that
// key): "Data Source now open", or "Error connecting to the data source",
// GlobalStatus 1 and IF-error 3. The connection text is never shown.
void odbc_connect(const char *database, const char *name);
// Runs a statement text of length characters on the open data source;
// IF-error 3 when it fails or no data source is open. 0 when done.
int odbc_execute(const char *text, int length);
// Closes an open data source ("Data Source now closed") and frees the
// environment ("Disconnected from the Driver Manager", or "Error
// disconnecting from the Driver Manager", GlobalStatus 1 and IF-error 3).
void odbc_terminate(void);
// 1 while a data source is open.
int odbc_is_connected(void);
}
