// The interpreter's pending command text: commands that arrive in the
// middle of a statement (a channel line that begins with "|") wait here and
// run as soon as that statement has ended.
#pragma once

extern "C" {
// Adds text to the pending command text, which keeps at most 131
// characters in all; when it would not fit, messages (8, 8) and (6, 7) are
// printed and nothing is added.
void cmd_text_append(const char *text);
// Called by a statement's action once its end (";" or the line end) has
// been read: the pending command text, if any, is handed to the input as
// the next statement, and emptied.
void cmd_run_pending_text(void);
}
