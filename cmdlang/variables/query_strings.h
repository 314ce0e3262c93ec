// Query strings: string variables and string arrays whose text is a
// database statement, evaluated through the database link each time the
// variable is read while the query switch is on.
#pragma once

extern "C" {
// Sets the query switch (the start: off).
void query_switch_set(int value);
// The database flag of the variable store, as the settings family's
// database= option sets it: the query switch on (flag not 0) or off.
void set_database_mode(int flag);
// Evaluates a statement into result (132 bytes; at most 131 characters,
// apostrophes dropped). Mode 0: the first field of the first row; mode 1:
// the number of rows; mode n >= 2: field n - 2, counting the fields of all
// rows one after another from 0. While the switch is off, modes 0 and 1
// give the statement itself and higher modes the empty text. Returns 1
// when the database link answered, else 0: a link error (any IF-error flag
// it leaves) gives the empty text, a failed write to its process "(req)".
// An answer that ends without its "eof" line counts as ended there.
int query_eval(char *result, const char *statement, int mode);
}
