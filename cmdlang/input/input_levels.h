// Input levels and command-line execution: how a line of text enters the
// interpreter and is read, character by character, by the scanner.
//
// A level holds one text (a typed line, a command file, a generated text, a
// single command line, an answer) with its own read position and stack of
// pushed-back characters. Levels are stacked: a level opened while the
// execution loop runs becomes the input at once, and when its text is used
// up the loop closes it and reading goes on in the level below. Texts handed
// to the line entries are at most 132 characters; word readers write at most
// 132 characters into buffers of 133 bytes.
#pragma once

union SemanticValue;

extern "C" {

// --- levels and execution ---

// Opens a level of the kind holding a copy of text and, unless the
// execution loop already runs, runs the loop until the level stack is back
// below it. Past 50 levels: the error line "Macro recursion limit reached",
// the level number becomes 1 and nothing of the text runs. Returns 0.
int cmd_execute_text(const char *text, int kind);
// Runs one command line at once, nested, together with every level it
// opens (a command file it runs included), and returns 1.
int prs_eparser_batline(const char *line);
// Runs a command file at once, nested, as a DO of it without arguments in
// a line of prs_eparser_batline would, but the name is handed to the file
// runner as it is and never scanned as part of a command line. 1 when the
// file ran, 0 when its name is too long (at most 132 characters).
int prs_run_file_nested(const char *name);
// As prs_run_file_nested, with count numbers handed to the file as its
// arguments (the values themselves, as DO NAME(1,2) would pass them).
int prs_run_file_nested_args(const char *name, const double *numbers, int count);
// The execution loop: runs the main grammar over the current level and
// closes levels as their texts are used up.
void cmd_parse_loop(void);
// Opens an empty keyboard level.
void cmd_enter_keyboard_level(void);
// Make the current level the base level around a caller's own nested run,
// and end it again.
void cmd_batch_enter(void);
void cmd_batch_leave(void);
// Put the loop-running flag aside and clear it; restore it.
void cmd_suspend_loop(void);
void cmd_resume_loop(void);
// Entry of every typed line (answers, AGAIN, "=", else a keyboard level).
void cmd_line_entry(const char *line);
// Runs the command text of a variable event as a keyboard level; the next
// message line after it is swallowed. Returns 1.
int cmd_run_event_line(const char *line);
// Resets the levels once at program start (later calls do nothing).
void cmd_input_start(void);
// cmd_input_start, then "do " followed by the name as a single line.
void cmd_run_startup_file(const char *name);
// Kind of the current level; the current level number; interrupt mode.
int cmd_get_exec_mode(void);
int cmd_get_level(void);
int cmd_in_interrupt(void);
// 1 when the current level holds the text of a protected command file.
int cmd_level_protected(void);
// The permission check of a command (bits: CommandPermissionBits) at the
// kind of the current level: prints the refusal as an error line and
// returns 1 when refused, else 0.
int cmd_check_permission(int bits, const char *name);

// --- characters ---

// Next character of the current level: the push-back stack first, then the
// text; 0 at the end of the text.
int cmd_raw_char(void);
// The scanner's reader: cmd_raw_char with blank skipping, "^" and quotes.
int cmd_next_char(void);
// Push c back so that it is read next; returns c. A full stack drops it
// with an "(E) " line.
int cmd_unget_char(int c);
// The same for the scanner: a quote flips the blank-skip sign back.
void cmd_unget_scanned_char(int c);
// Pushes s back so that it is read next, first character first.
void cmd_push_back_string(const char *s);
void cmd_clear_push_back(void);
int cmd_last_char(void);
// Reads into out until the stop character (the first of stop), which is
// consumed. A character of forbidden, or the end of the text, ends the word
// with the error line "Syntax error" and is pushed back.
void cmd_read_until(char *out, const char *stop, const char *forbidden);
// Reads a word up to a character of stops (pushed back); quotes keep their
// text to the end of the line.
void cmd_read_word(char *out, const char *stops);
// As cmd_read_word, with a part in double quotes kept whole as well, up to
// its closing quote or the end of the line (a database statement's quoted
// identifiers and separator).
void cmd_read_word_double_quoted(char *out, const char *stops);
// cmd_read_word, then the word is pushed back to be read again.
void cmd_peek_word(char *out, const char *stops);
// Reads up to a newline or the end of the text; 1 when a newline ended it.
int cmd_read_line(char *out);
void cmd_set_blank_skipping(int mode);
int cmd_get_blank_skipping(void);
// 1 when a ";" comes before the end of the line in the rest of the input.
int cmd_more_on_line(void);
void cmd_set_alias_flag(int on);
int cmd_get_alias_flag(void);

// --- positions ---

// Read position and line origin of the current level, or, while a request
// is pending, of the level below it; cmd_set_position sets the same one.
char *cmd_get_position(void);
char *cmd_get_origin(void);
void cmd_set_position(char *p);
// Read position and line origin of the current level always.
char *cmd_read_position(void);
char *cmd_line_origin(void);
// Line origin and read position of the innermost command-file level; null
// and nothing when none is open.
char *cmd_file_text_origin(void);
void cmd_set_file_position(char *p);
// On a non-keyboard level a non-empty statement start becomes the point a
// "!" answer goes back to.
void cmd_note_resume_point(void);
// The next statement starts at the current level's read position.
void cmd_mark_statement_start(void);
// The command word and typed word recorded in the current level (31
// characters each at most).
void cmd_get_level_words(char *word, char *typed);
void cmd_set_level_words(const char *word, const char *typed);

// --- tokens and prompts ---

// The token entry of every grammar: a pending prompt token, a queued token,
// else the next token of the main scanner.
int cmd_yylex(void);
// cmd_yylex with the token's value written into *value as well as into the
// scanner's own value: a token replayed from the scanner's cache is copied
// once from its record into both, where the scanner's value copied on into
// the grammar's would be a second copy of every token.
int cmd_yylex_value(SemanticValue *value);
void cmd_set_pending_token(int token);
void cmd_store_prompt(const char *text);
void cmd_set_prompt_token(int token);
int cmd_apply_prompt(void);
int cmd_rearm_prompt(void);
void cmd_restore_prompt(void);
void cmd_clear_prompt_state(void);
int cmd_prompt_token_seen(void);
// Shows a prompt: at most 119 characters, one trailing ">" or blank and one
// more blank removed, then " (I) >" in interrupt mode, else " >".
void cmd_show_prompt(const char *text);
// Shows the default prompt, message (6,1), or "Command".
void cmd_reset_prompt(void);
// The prompt text last shown, without its suffix.
const char *cmd_current_prompt(void);
// What the next typed line answers: 0 nothing (a new statement), 1 the
// continuation of a statement under its own prompt (a description), 2 a
// question of a command family or a dialogue, 3 a question of the "?"
// statement, 4 a PAUSE or STEP prompt.
int cmd_awaited_answer(void);
// Ask a question; the next typed line is the answer.
void cmd_request_text_answer(const char *question);
void cmd_request_value_answer(const char *question);
void cmd_set_request_pending(void);
void cmd_set_request_flag(int on);
int cmd_request_is_pending(void);
void cmd_clear_prompt_shown(void);
void cmd_set_waiting_reply(int on);
// The waiting-for-reply flag, cleared by the read (the shell asks).
int cmd_take_waiting_reply(void);
void cmd_set_statement_mark(int mark);
int cmd_get_statement_mark(void);
void cmd_set_deferred_action(int action);
// The check flag: statements of non-keyboard levels are checked before
// they run (stepping and PAUSE).
void cmd_set_check_flag(int on);
// An ONINTR text is set.
void cmd_set_interrupt_text(int on);

// --- answers, interruption ---

void cmd_answer_text_request(const char *line);
void cmd_answer_value_request(const char *line);
void cmd_answer_pause(const char *line);
// BREAK: opens the interrupt level; refused at level 0 and when interrupted.
void cmd_break(const char *text);
// PAUSE on a non-keyboard level: the level waits for the next typed line;
// returns 1. On a keyboard level an error line and 0.
int cmd_pause(const char *text);
void cmd_enter_interrupt(void);
void cmd_leave_interrupt(void);
}
