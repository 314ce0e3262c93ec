// The command-file context that the input levels keep: the number of
// command files open (the file depth), the file-name stack with the full
// name of the file at each depth, and the request that a DO or CALL
// statement fills before cmd_run_command_file reads the file and opens its
// level.
#pragma once

constexpr int kMaxFileDepth = 50;
constexpr int kFileNameStackEntry = 132;

extern "C" {
// The DO/CALL statement's file name (at most 132 characters); clears the
// start label and the called-by-CALL flag. Returns the part of name that
// did not fit (empty normally).
const char *cmd_set_run_name(const char *name);
// The label to start the file at; an empty label takes the number.
const char *cmd_set_start_label(const char *label, int number);
void cmd_set_called_by_call(void);
// Runs the requested file: the name as written, then "std/" and the name,
// then its full completion, each lower-cased with ".cmd" when it has no
// extension. A file not found gives the error line of message (2,15) and
// the name; a protected file is refused by the kernel's decoder. The file
// becomes a level of kind 1 and runs after the statement that asked for it.
void cmd_run_command_file(void);
// Called by the input levels when a level of kind 1 opens and closes.
void cmd_file_level_open(void);
void cmd_file_level_close(void);
// After the level of a file opened: jump to the requested start label.
void cmd_jump_to_start_label(void);
int cmd_file_depth(void);
// 1 when the text of a file about to become a level of the kind came from
// the kernel's decoder of protected command files.
int cmd_protected_text_pending(int kind);
// 1 when the file entered at the current depth was entered by CALL.
int cmd_called_by_call(void);
}

// The full name of the file at the current depth (empty at depth 0).
const char *cmd_current_file_name();
