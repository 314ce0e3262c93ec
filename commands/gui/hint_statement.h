// HINT: an obsolete word that still takes a text. The word shows the
// obsolete message and asks for the text with the prompt "Text >"; the
// next typed line holds the text items ("!" alone aborts), which are then
// printed under "hint command".
#pragma once

#include <string>

struct HintParams {
    int master = 0, pen = 0, gin = 0;  // option words that no statement can reach any more
    std::string text;                  // the text lines joined by line ends
};
HintParams &hint_params();

// The HINT word: clears the block, stores the prompt and its answer token,
// and reports the obsolete word. At the keyboard the prompt is shown when
// the line ends (hint_prompt_at_line_end).
void gst_hint_begin(int answer_token);
// At the end of HINT's line: shows the stored prompt and arms its token at
// the keyboard. Returns 1 when the prompt is now waiting for a line.
int gst_hint_prompt_at_line_end(void);
// HINT ended where no prompt can ask (after ";", in a command file):
// the answer token is disarmed and no text is read.
void gst_hint_unasked(void);
// Appends one text line, after a line end unless the text is empty.
void gst_hint_text_add(const char *text);
// Prints "hint command", the option lines of the set fields and the text,
// then gives the default prompt back.
void gst_hint_show(void);
// Prints "hint aborted" and gives the default prompt back.
void gst_hint_abort(void);
