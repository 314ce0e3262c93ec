// The keyboard line and answer readers: codes from the keyboard poll while
// a digitiser is in use (typed keys, function-pad keys and tablet-menu
// fields assembled into a line), else from the terminal read.
#include "commands/gui/keyboard_readers.h"

#include <algorithm>
#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "commands/settings/run_settings.h"
#include "graphics/picking/tablet.h"
#include "gwin/input/poll_wait.h"
#include "gwin/terminal_services.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/run_mode.h"

namespace {

const int kLineMost = 132;

// What one code does to the line being read.
enum CodeResult { kGoOn, kComplete, kAbort };

void digit_timer(int on) { GIF2_set_digit_timer(on); }

void echo_codes(const int *codes, int n) {
    if (n <= 0) return;
    char text[kLineMost];
    const int length = std::min(n, kLineMost);
    for (int k = 0; k < length; ++k) text[k] = char(codes[k]);
    const int same_line = 0;
    GIF2_message_counted(text, length, same_line);
}

void end_message_line() {
    const int none = 0, ends = 1;
    GIF2_message_counted("", none, ends);
}

void bell() {
    if (run_settings().bell) GIF2_beep();
}

// The poll in use: the state's, else the window layer's.
void poll(int *status, int *codes, int *x, int *y, int *count, int maximum) {
    const KeyboardReaderState &st = keyboard_reader_state();
    *status = -1;
    *count = 0;
    (st.poll ? st.poll : GIF2_keyboard_poll)(status, codes, x, y, count, &maximum);
    *count = std::clamp(*count, 0, maximum);
}

// The next line of the command input (its end of line taken, not stored).
int command_input_line(char *text, int limit) {
    int n = 0;
    for (;;) {
        const int c = cmd_raw_char();
        if (c == 0 || c == '\n') return n;
        if (n < limit) text[n++] = char(c);
    }
}

int terminal_read(char *text, int limit) {
    const KeyboardReaderState &st = keyboard_reader_state();
    const int n = (st.terminal_read ? st.terminal_read : command_input_line)(text, limit);
    return std::clamp(n, 0, limit);
}

// Outside the keyboard-poll mode the answer is typed at the command input:
// it gets the focus for the read, and afterwards the pointer goes back to
// where it was when the focus had not been handed over before.
class CommandInputFocus {
public:
    CommandInputFocus() {
        GUI_focus_released(&released_);
        GUI_restore_focus();
    }
    ~CommandInputFocus() {
        if (!released_) GUI_restore_cursor();
    }
    CommandInputFocus(const CommandInputFocus &) = delete;
    CommandInputFocus &operator=(const CommandInputFocus &) = delete;

private:
    int released_ = 1;
};

// A line outside the keyboard-poll mode: the terminal read's characters.
void terminal_line(int *line, int *count) {
    KeyboardReaderState &st = keyboard_reader_state();
    st.line_start = 1;
    const CommandInputFocus focus;
    if (get_run_mode() == 1) {
        const char *end = "END";
        for (int k = 0; k < 3; ++k) line[k] = end[k];
        *count = 3;
        return;
    }
    char text[kLineMost];
    const int n = terminal_read(text, std::min(st.line_limit, kLineMost));
    for (int k = 0; k < n; ++k) line[k] = static_cast<unsigned char>(text[k]);
    *count = n;
}

// The character of a function-pad key under the pixel; 0 off the pad.
int pad_character(int x, int y) {
    const int code = find_main_menu_cell(x, y);
    return code > 0 && code <= 81 ? tablet_tables().pad_chars[code] : 0;
}

// One code taken into the line (from_pad: a function-pad key).
CodeResult take_code(int code, bool from_pad, int *line, int *count) {
    KeyboardReaderState &st = keyboard_reader_state();
    switch (code) {
        case kCodeReturn:
        case kCodeLineFeed: return kComplete;
        case kCodeBackspace:
        case kCodeDelete:
            if (*count > 0) --*count;
            return kGoOn;
        case kCodeCancel: *count = 0; return kGoOn;
        case kCodeEscape: return kAbort;
        case kCodeAck:
        case kCodeNak:
            if (code == kCodeNak && !from_pad) {
                *count = 0;
                return kGoOn;
            }
            if (*count < kLineMost) {
                line[(*count)++] = code == kCodeAck ? st.yes_char : st.no_char;
                echo_codes(line + *count - 1, 1);
            }
            return kComplete;
        default:
            if (*count >= std::min(st.line_limit, kLineMost)) return kComplete;
            line[(*count)++] = code;
            echo_codes(&code, 1);
            return kGoOn;
    }
}

// The text of a tablet-menu field under the pixel appended to the line;
// kComplete when the line became full or met a carriage return.
CodeResult take_field(int x, int y, int *line, int *count) {
    KeyboardReaderState &st = keyboard_reader_state();
    const TabletTables &t = tablet_tables();
    int cell = 0;
    const int area = find_hot_area(x, y, &cell);
    if (area < 1 || area > 20 || cell < 1 || cell > 20) return kGoOn;
    const int entry = t.area_fields[area - 1][cell - 1];
    if (entry < 1) return kGoOn;
    const size_t at = size_t(entry + t.area_text_base[area - 1]);  // 1-based: the length byte
    if (at < 1 || at > t.text_store.size()) return kGoOn;
    const int length = t.text_store[at - 1];
    if (length == 0) return kGoOn;
    st.line_start = 0;
    const int first = *count, limit = std::min(st.line_limit, kLineMost);
    CodeResult result = kGoOn;
    for (int k = 0; k < length && at + size_t(k) < t.text_store.size(); ++k) {
        const int code = t.text_store[at + size_t(k)];
        if (code == kCodeReturn) {
            result = kComplete;
            break;
        }
        line[(*count)++] = code;
        if (*count >= limit) {
            result = kComplete;
            break;
        }
    }
    if (run_settings().tabletecho && t.area_echo[area - 1] > 0) echo_codes(line + first, *count - first);
    return result;
}

// An ESC or the break key: the poll mode ends and the line is read from
// the terminal instead.
void abort_poll_line(int *line, int *count) {
    KeyboardReaderState &st = keyboard_reader_state();
    end_message_line();
    digit_timer(0);
    st.poll_mode = 0;
    print_message_by_value(12, 16);
    terminal_line(line, count);
}

void poll_line(int *line, int *count) {
    KeyboardReaderState &st = keyboard_reader_state();
    mark_output_started();
    digit_timer(1);
    *count = 0;
    for (;;) {
        if (*count == 0) st.line_start = 1;
        int status = -1, codes[kLineMost], x = 0, y = 0, n = 0;
        poll(&status, codes, &x, &y, &n, kLineMost);
        if (end_of_command_reset()) return abort_poll_line(line, count);
        CodeResult result = kGoOn;
        if (status < 0) {
            digit_timer(0);
            const int taken = std::min(n, kLineMost - *count);
            for (int k = 0; k < taken; ++k) line[(*count)++] = codes[k];
            result = kComplete;
        } else if (status > 0) {
            bell();
            const int pad = pad_character(x, y);
            if (pad) {
                st.line_start = 0;
                result = take_code(pad, true, line, count);
            } else {
                result = take_field(x, y, line, count);
            }
        } else {
            for (int k = 0; k < n && result == kGoOn; ++k) result = take_code(codes[k], false, line, count);
        }
        if (result == kAbort) return abort_poll_line(line, count);
        if (result == kComplete) break;
    }
    end_message_line();
    digit_timer(0);
}

}  // namespace

KeyboardReaderState &keyboard_reader_state() {
    static KeyboardReaderState s;
    return s;
}

extern "C" {

void kbd_poll_line(int *line, int *count) {
    *count = 0;
    if (keyboard_reader_state().poll_mode) poll_line(line, count);
    else terminal_line(line, count);
}

void kbd_poll_answer(int *answer) {
    KeyboardReaderState &st = keyboard_reader_state();
    if (st.poll_mode && run_settings().ask == 1) {
        digit_timer(1);
        for (;;) {
            int status = -1, code = 0, x = 0, y = 0, n = 0;
            poll(&status, &code, &x, &y, &n, 1);
            if (status <= 0) {
                if (status < 0) digit_timer(0);
                // Nothing delivered: the answer is an empty one.
                *answer = n > 0 ? code : int(kCodeReturn);
                break;
            }
            bell();
            if (const int pad = pad_character(x, y)) {
                *answer = pad;
                break;
            }
        }
        echo_codes(answer, 1);
        digit_timer(0);
        return;
    }
    if (st.poll_mode) digit_timer(0);
    char text[1];
    if (get_run_mode() == 1) {
        *answer = kCodeBlank;
    } else {
        const CommandInputFocus focus;
        *answer = terminal_read(text, 1) > 0 ? int(static_cast<unsigned char>(text[0])) : int(kCodeReturn);
    }
    if (st.poll_mode) digit_timer(1);
}

}  // extern "C"

int read_keyboard_edit_line(char *line) {
    int codes[kLineMost], count = 0;
    kbd_poll_line(codes, &count);
    for (int k = 0; k < count; ++k) line[k] = char(codes[k]);
    line[count] = 0;
    return count > 0 ? 1 : 0;
}
