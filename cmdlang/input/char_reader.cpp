// Reading the current input level character by character: the push-back
// stack, the end-of-text step, the scanner's reader with blank skipping,
// "^" and quotes, and the word readers built on them.
#include <cstring>

#include "cmdlang/scanner/command_word.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"

namespace {

constexpr int kWordMax = 132;  // word readers write at most this many characters

bool is_blank(int c) { return c == ' ' || c == '\t'; }

void report_overflow() { cmd_print_text("(E) Input push-back stack is full: characters dropped"); }

}  // namespace

extern "C" {

int cmd_raw_char(void) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    // The top of the stack is slot push_count and slot 0 stays unused, so the character pushed
    // last is read first. A pushed-back character leaves alias_flag as it is; going on to the text
    // clears it.
    if (f.push_count > 0) return f.push_back[f.push_count--];
    s.alias_flag = 0;
    if (f.read && *f.read) return static_cast<unsigned char>(*f.read++);
    // End of the text: the after-hook of the level's last command may still
    // run (it pushes text back and opens a level above this one).
    if (f.state == 1 && lex_get_hook_mode() && lex_get_word_state() == 0) {
        // The state moves off 1 before the hook runs, so meeting the end again meanwhile does not
        // start the hook twice. When the hook returns non-zero the caller gets a blank, since 0
        // would tell it that the input is used up.
        f.state = 2;
        if (hook_run_after("\nNone\n")) return ' ';
    }
    f.state = 0;
    return 0;
}

int cmd_next_char(void) {
    InputState &s = input_state();
    int c = cmd_raw_char();
    // With skipping on, "^", two blanks and B are read as "^", one blank, B: the caret flag keeps
    // the first blank, and that blank clears the flag again.
    if (c == '^') {
        s.caret = 1;
        s.last_char = '^';
        return '^';
    }
    if (s.blank_skip > 0 && !s.caret)
        while (is_blank(c)) c = cmd_raw_char();
    if (is_blank(c)) s.caret = 0;
    // Quotes switch skipping by sign: 1 becomes -1, which keeps blanks, and the closing quote
    // makes it 1 again. A setting of 0 stays 0.
    if (c == '\'') s.blank_skip = -s.blank_skip;
    s.last_char = c;
    return c;
}

int cmd_unget_char(int c) {
    MacroFrame &f = *input_state().frame;
    if (f.push_count + 1 >= kPushBackSlots) {
        report_overflow();
        return c;
    }
    f.push_back[++f.push_count] = c;
    return c;
}

void cmd_unget_scanned_char(int c) {
    InputState &s = input_state();
    // cmd_next_char flipped the sign when it delivered this quote and will flip it again on the
    // second read, so the first flip has to be undone here.
    if (c == '\'') s.blank_skip = -s.blank_skip;
    cmd_unget_char(c);
}

void cmd_push_back_string(const char *text) {
    if (!text) return;
    MacroFrame &f = *input_state().frame;
    size_t n = std::strlen(text);
    // A text that does not fit is dropped whole, not in part. The copy runs backwards: "AB" puts B
    // in the lower slot and A on top, so A is read first.
    if (f.push_count + int(n) >= kPushBackSlots) {
        report_overflow();
        return;
    }
    while (n > 0) f.push_back[++f.push_count] = static_cast<unsigned char>(text[--n]);
}

void cmd_clear_push_back(void) { input_state().frame->push_count = 0; }

void cmd_read_until(char *out, const char *stop, const char *forbidden) {
    // A null or empty stop gives 0, which never matches; the read then ends in the error branch.
    const int stop_char = stop ? static_cast<unsigned char>(stop[0]) : 0;
    int n = 0;
    for (;;) {
        int c = cmd_next_char();
        if (c == stop_char && c != 0) break;
        if (c == 0 || (forbidden && std::strchr(forbidden, c))) {
            if (c) cmd_unget_scanned_char(c);
            out[n] = 0;
            cmd_error("Syntax error");
            return;
        }
        // Characters past the limit are still consumed, so the reader reaches its stop character;
        // out needs 133 bytes with the final zero.
        if (n < kWordMax) out[n++] = char(c);
    }
    out[n] = 0;
}

namespace {

void read_word(char *out, const char *stops, bool double_quotes) {
    InputState &s = input_state();
    int n = 0;
    bool quoted = false, double_quoted = false;
    for (;;) {
        // Raw reading with local quote flags leaves the sign of blank_skip alone. With skipping on
        // and "," as stop, A 'B C,D',E gives A'B C,D' and the last comma is pushed back.
        int c = cmd_raw_char();
        if (quoted || double_quoted) {
            // Inside quotes the word runs to the end of the line.
            if (c == 0 || c == '\n') {
                if (c) cmd_unget_char(c);
                break;
            }
            if (quoted && c == '\'') quoted = false;
            else if (double_quoted && c == '"') double_quoted = false;
        } else {
            if (c == 0 || (stops && std::strchr(stops, c))) {
                if (c) cmd_unget_char(c);
                break;
            }
            if (c == '\'') {
                quoted = true;
            } else if (c == '"' && double_quotes) {
                double_quoted = true;
            } else if (c == '^') {
                s.caret = 1;
            } else if (is_blank(c)) {
                if (s.blank_skip > 0 && !s.caret) continue;
                s.caret = 0;
            }
        }
        if (n < kWordMax) out[n++] = char(c);
    }
    out[n] = 0;
}

}  // namespace

void cmd_read_word(char *out, const char *stops) { read_word(out, stops, false); }

void cmd_read_word_double_quoted(char *out, const char *stops) { read_word(out, stops, true); }

void cmd_peek_word(char *out, const char *stops) {
    // The stop character already lies on the stack, so the word goes on top of it and both come
    // back in order. Blanks skipped by the read are not put back.
    cmd_read_word(out, stops);
    cmd_push_back_string(out);
}

int cmd_read_line(char *out) {
    InputState &s = input_state();
    int n = 0;
    for (;;) {
        int c = cmd_raw_char();
        // Unlike the stop character of a word, the newline is consumed; the result tells it from
        // the end of the text.
        if (c == '\n' || c == 0) {
            out[n] = 0;
            return c == '\n';
        }
        if (c == '^') {
            s.caret = 1;
        } else if (is_blank(c)) {
            if (s.blank_skip > 0 && !s.caret) continue;
            s.caret = 0;
        } else if (c == '\'') {
            s.blank_skip = -s.blank_skip;
        }
        if (n < kWordMax) out[n++] = char(c);
    }
}

int cmd_more_on_line(void) {
    MacroFrame &f = *input_state().frame;
    // Looks ahead without consuming anything, in reading order: the stack from its top down, then
    // the unread text.
    for (int i = f.push_count; i >= 1; --i) {
        if (f.push_back[i] == ';') return 1;
        if (f.push_back[i] == '\n' || f.push_back[i] == 0) return 0;
    }
    for (const char *p = f.read; p && *p; ++p) {
        if (*p == ';') return 1;
        if (*p == '\n') return 0;
    }
    return 0;
}

}  // extern "C"
