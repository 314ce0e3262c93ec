// The alias table of the ALIAS and UNALIAS statements: a name (normalised
// as a variable name, at most 67 characters) for a text of commands. The
// scanner offers the first word of every statement to this table before
// the plug-in commands and the command table; the interpreter reaches it
// through the alias_text entry of its hook table (filled by
// cmdlang_variables_attach), so an alias expands before command lookup.
#pragma once

extern "C" {
// Creates the alias or replaces its text (cut to 132 characters). Status 1
// when the name is invalid (no letter first, or longer than 67 characters
// without blanks) or memory ran out.
void alias_set(const char *name, int name_length, const char *text, int text_length, int *status);
// The text of the alias into text (133 bytes) and its length; status 1 when
// there is none or the name is invalid.
void alias_get(const char *name, int name_length, char *text, int *text_length, int *status);
// Removes the alias; status 1 when there was none.
void alias_delete(const char *name, int name_length, int *status);
// Walk the table in bucket order; name holds 68 bytes, text 133; status 1
// at the end.
void alias_rewind(void);
void alias_next(char *name, int *name_length, char *text, int *text_length, int *status);
}
