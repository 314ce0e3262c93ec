// The hook statements of the main grammar: EVENT (the before- and
// after-texts of commands in the trace table), CAPABILITY (the permission
// bits of commands), ALIAS and UNALIAS (the alias table).
#pragma once

extern "C" {
// EVENT ON / OFF: hook mode.
void stmt_event_mode(int on);
// EVENT ?: every trace-table entry whose name does not begin with "$".
void stmt_event_list(void);
// EVENT target, ... before= text [, after= text]: the command word clears
// the target list; each target (a command word, "{", "}", "?", "!" or ":")
// is kept under the full command name it abbreviates (16 at most); each
// text then replaces the before-text (which 0) or after-text (which 1) of
// every listed entry, and an entry left with two empty texts is deleted.
void stmt_event_begin(void);
void stmt_event_target(const char *word);
void stmt_event_text(int which, const char *text);

// CAPABILITY: the command word clears the mask; the sign (0 none, 1 "+",
// -1 "-") and the letters (any of m, i, c, k) make four values, and each
// listed command gets them. A word that is no command gives the error line
// of message (1,1).
void stmt_capability_begin(void);
void stmt_capability_sign(int mode);
void stmt_capability_letters(const char *letters);
void stmt_capability_command(const char *word);

// ALIAS name [:] = text: the text (^ expanded) becomes the alias of the
// name (with ":" appended in the colon form).
void stmt_alias_set(const char *name, int colon, const char *text);
// ALIAS name [:] shows one alias; ALIAS ? (empty name) shows all.
void stmt_alias_show(const char *name, int colon);
// UNALIAS name [:]; UNALIAS ALL.
void stmt_alias_delete(const char *name, int colon);
void stmt_alias_delete_all(void);
}
