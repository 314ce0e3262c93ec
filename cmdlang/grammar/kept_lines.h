// The kept forms of command-file lines. The first time a line of a command
// file is parsed, the tokens the parser reads are noted; a line the kept
// forms cover (kept_form.h) is compiled, and later runs of the parser that
// start at the same place of the same text, with the scanner, the lexer
// and the classifier's tables as they were, run the kept form instead:
// its values are computed, the input and the lexer are put where the
// parser left them after the statement's end, and the statement's actions
// and end step run as the grammar runs them. Declarations and every other
// change of what a name means move the classifier's generation, which is
// part of the key, so a line whose meaning changed is parsed (and kept)
// afresh; a new text of a level has a new text generation.
#pragma once

#include <cstdint>

// While a run of the parser notes its tokens. Inline: asked for every token.
extern bool g_kept_line_recording;
inline bool kept_line_recording() { return g_kept_line_recording; }
// The token the parser just read, with its text.
void kept_line_note_token(int token, const char *text);

// Before a run of the parser: runs the kept form of the line at the read
// position when there is one, and gives the run's result; false when the
// line must be parsed.
bool kept_line_run(int *result);
// Around the run of the parser when kept_line_run declined: the noting of
// the line's tokens begins, and ends with the parser's status and result.
void kept_line_parse_begin();
void kept_line_parse_end(int parsed, int result);
// An auxiliary or operand run of the grammar reads tokens inside a
// statement: the line being noted is not kept.
void kept_line_spoil();

