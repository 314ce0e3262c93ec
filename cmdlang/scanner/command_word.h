// The command-word step of the scanner: the first word of a statement is
// offered to the alias table, to the plug-in commands and to the command
// table, checked against the permissions of the input level, and given to
// the event hooks.
#pragma once

extern "C" {
// The token of the command the word abbreviates; 59 when an alias text was
// pushed back; 10 when a plug-in ran the statement or the command was
// refused; TK_HOOKED when an event hook ran; 0 when the word is no command.
int lex_command_word(const char *word);
// 1 with the alias text in text (at least 132 bytes) when word is an alias
// that may be expanded now (the first word of an alias text is never
// expanded again).
int alias_expand(const char *word, char *text);
// Event hooks: the before-hook of a command (pushing word back) and the
// after-hook of the command recorded in the current level (pushing text
// back). 1 when a hook text was started.
int hook_run_before(const char *full_name, const char *word);
int hook_run_after(const char *pushed_text);
}
