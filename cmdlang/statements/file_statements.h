// The file-system statements of the main grammar: COPY, RENAME, DELETE,
// MERGE, TYPE, UPPER and LOWER, SORT, DIRECTORY, CATALOG, PATH, LIBRARY,
// IFFILE, PROTECTION, EDIT, HELP, the journal (RECORD, SKIP, CLOSE), ":" and
// the scripting statements. Each statement's operands are collected while the
// grammar reduces them and the statement runs at its end; names are
// completed with the statement's default extension (".mod", ".cmd", ".dat",
// ".hlp") and handed to the workers with a comma as their end mark.
#pragma once

extern "C" {
// The rest of the statement read raw: up to ";" or a newline (left in the
// input), blanks kept, leading blanks dropped, quotes keeping their text.
// out holds 133 bytes.
void stmt_raw_rest(char *out);
// The rest of the statement up to "," as well ("," left in the input).
void stmt_raw_item(char *out);

// ":" text: the text (^ references expanded) runs as a shell command line;
// an empty text does nothing. A command line that cannot run, or ends with
// a non-zero status, sets the IF-error flag.
void stmt_shell_line(const char *raw);
// EDIT [name] [, i]: the name completed with ".cmd"; inside a command file
// without i the line editor edits it, otherwise the external editor
// ($VISUAL, $EDITOR, else xdg-open) is started on it and waited for.
void stmt_edit(const char *file, int option_i);

// COPY source, target (source ".mod"; target with the source's extension);
// RENAME old, new (both ".mod").
void stmt_copy(const char *source, const char *target);
void stmt_rename(const char *old_name, const char *new_name);
// DELETE of one name: ".MOD" added when it has no extension; an empty name
// does nothing.
void smt_flb_fdelete(const char *name);
// MERGE target = source, source ...: at most 64 sources.
void stmt_merge_begin(void);
void stmt_merge_add(const char *source);
void stmt_merge_run(const char *target);
// TYPE name, name ... [, numbers]: each file's lines as message lines, with
// their line numbers in front when numbers is given.
void stmt_type_begin(void);
void stmt_type_add(const char *file);
void stmt_type_run(int numbers);
// TYPE name, page: the file shown as a page in the graphics window.
void stmt_type_page(double first_row, double first_column);
// UPPER (operation 2) and LOWER (operation 1) of a data file (".dat"),
// into output (".dat") when it is not empty.
void stmt_case(int operation, const char *file, const char *output);
// SORT name [, key ...]: flags "c", "d", "s" and column ranges; at most 50
// ranges (further ones are refused with a warning), bounds limited to 0..132.
void stmt_sort_begin(void);
void stmt_sort_flag(char letter);
void stmt_sort_range(int from, int to);
void stmt_sort_run(const char *file);
// DIRECTORY [item, ...]: a bare word is the pattern, or p, l (long) or q
// (quiet) after the first; file= output; n= count variable.
void stmt_directory_begin(void);
void stmt_directory_word(const char *word);
void stmt_directory_output(const char *file);
void stmt_directory_count(const char *name, int index);
void stmt_directory_run(void);
// CATALOG [item, ...]: the options of the catalog block (statement_services.h).
void stmt_catalog_begin(void);
void stmt_catalog_pattern(const char *pattern);
void stmt_catalog_date(int compare, const char *text);
void stmt_catalog_text(int which, const char *text);  // 0 c=, 1 class=
void stmt_catalog_flag(char letter);                  // 'l', 'p', 'q', 'D' (dir= all)
void stmt_catalog_count(const char *name, int index);
void stmt_catalog_width(int width);
void stmt_catalog_order(int order);
void stmt_catalog_output(int kind, const char *file);  // 0 f=, 1 fq=
void stmt_catalog_run(void);
// PATH [list]: "?" asks for the path; empty list for PATH alone.
void stmt_path(const char *list);
// LIBRARY name.
void stmt_library(const char *name);
// IFFILE: the command word reads the rest of the line, expands its ^
// references, turns the first colon that is no drive colon into ";" and
// gives the text back to be scanned; the test is 1 when the model file
// (".mod") can be opened for reading.
void stmt_iffile_prepare(void);
int stmt_iffile_test(const char *file);
// PROTECTION name [, S]: the file's protection reported and its text
// stored into S when a variable is named (empty name: none).
void stmt_protection_inquire(const char *file, const char *name, int index);
// PROTECTION name, class : letters ...: accepted, changes nothing; the
// message box says so.
void stmt_protection_settings(void);
// HELP: the topic in the help file (".hlp"; empty: the default help file).
void stmt_help(const char *topic, const char *file);
// HELP topic, word: L or P opens the topic, any other word does nothing.
void stmt_help_word(const char *topic, const char *word);
// RECORD [cmd [, dat]] [, a], SKIP, CLOSE: the journal.
void stmt_record(const char *command_file, const char *data_file, int append);
void stmt_skip(void);
void stmt_close_journal(void);
// KOLVAR word (the interpreter's sub-command, ^ references expanded) and
// KELDRO text: the scripting layer.
void stmt_kolvar(const char *raw);
void stmt_keldro(const char *raw);
}
