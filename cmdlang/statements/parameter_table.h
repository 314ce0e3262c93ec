// The parameter table of the PARAMETER statement: named texts that the
// item drawing and the formula evaluator read. Names are upper-cased
// (letters a to z only) and lose their trailing blanks; blanks inside stay;
// at most 15 characters are kept.
#pragma once

extern "C" {
// Stores the text (cut to 132 characters) under the name; status 1 when the
// name does not begin with a letter or memory ran out.
void param_set(const char *name, int name_length, const char *text, int text_length, int *status);
// The text (into 133 bytes) and its length; the name is upper-cased and
// loses leading and trailing blanks. Status 1 when there is none.
void param_get(const char *name, int name_length, char *text, int *text_length, int *status);
// Removes one entry; status 1 when there was none.
void param_delete(const char *name, int name_length, int *status);
// Removes every entry.
void param_clear(void);
// Walk the table in bucket order; name holds 16 bytes, text 133; status 1
// at the end.
void param_rewind(void);
void param_next(char *name, int *name_length, char *text, int *text_length, int *status);
}
