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
// Fills the database entries of the I/O channel hooks: the DB statement
// and, through odbc_channel_attach, the database channel 6; and, through
// db_query_link_attach, the database link of the query strings.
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
// Dispatches one statement text (leading blanks dropped, at most 1023
// characters): "exit" (any case) closes the data source; "separator"
// takes the character after the first double quote as the separator of
// the rows; "cursor %N" makes cursor N - 5 current; "rewind cursor %N"
// (N 6..21) starts cursor N - 5 again from its first row; "commit" and
// "rollback" end the transaction; anything else is SQL, run once on the
// current cursor (a "select" binds its columns and keeps its rows there).
// *status 0, or 1 after "Error executing the statement"; *length 0 after
// SQL that ran.
void odbc_statement(const char *text, int *length, int *status);
// Closes the data source: "Data Source now closed", or "Error
// disconnecting from the data source", GlobalStatus 1 and IF-error 3.
void odbc_disconnect_command(void);
// Starts cursor n (1..16) again from its first row: 1; outside the range
// the invalid-index line and 0.
int odbc_rewind_cursor(int n);
// The first character of text becomes the separator of the rows ("" when
// it is the terminator: values are then joined without anything between).
void odbc_set_separator(const char *text);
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
// its values joined by the separator (a blank after loading; NULL as "0"
// unless PATCH3293 is set; "TOO BIG OBJECT" for a value of 132 bytes or
// more; characters outside 32..126 as blanks; at most 1024 characters),
// and -1 once no row is left; writing runs the line as a statement text on
// cursor c; at its end when the cursor holds no further row.
void odbc_channel_attach(void);
// 1 while a data source is open.
int odbc_is_connected(void);
// Runs a statement text for the query strings on their own cursor, apart
// from cursors 1..16: the rows of the query before are forgotten first, and
// a statement that gives rows keeps them as the new answer. 0 when done;
// IF-error 3 and 1 when it fails or no data source is open.
int odbc_query_execute(const char *text, int length);
// The next row of the query strings' answer, fields joined by "|" (NULL as
// an empty field), at most max characters (NUL-terminated; the rest of a
// longer row is dropped); its length, or -1 when no row is left.
int odbc_query_row(char *line, int max);

// --- the database link of the query strings ---
// The query strings speak to the database link as to a child process: the
// statement goes to odbc_execute_text, then each "read" written to the
// database channel makes one answer line, read back by process_read_line.
// Here the link runs in-process on the query strings' cursor.

// Hands a statement to the link: its earlier answer is dropped and the text
// runs through odbc_query_execute. Sets the IF-error flag to 3 when the
// link reports an error and returns the flag.
int odbc_execute_text(const char *text, int *length);
// Writes a text to channel *channel. The database channel (6): "read" (any
// case, blanks around it ignored) makes the next answer line, a row or,
// once none is left, "EOF"; any other text runs as a statement through
// odbc_execute_text. Channels 1..5: the line goes to the child program's
// input. *error and *status are 1 when the write fails (the channel is not
// open, the program no longer reads, no data source is open), else 0.
void process_write(int *channel, const char *text, int *length, int *error, int *status);
// Reads one line from channel *channel into buffer (maximum bytes, so at
// most maximum - 1 characters and never more than 4095), the newline
// replaced by one blank: on the database channel the next answer line that
// a "read" made, on channels 1..5 the child program's next output line.
// Its length, or -1 when nothing can be read (no answer line waiting, the
// program has ended, another channel). mode is not used by these channels.
int process_read_line(int *channel, char *buffer, int maximum, int mode);
// Fills the database-link entries of the variable services' hooks with the
// routines above, and the process channel with the I/O statements' database
// channel.
void db_query_link_attach(void);
}
