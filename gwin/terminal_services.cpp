// The terminal services of the graphics layer: message lines of the kernel,
// its questions, bell and measures, the digit timer and the function keys.
#include "gwin/terminal_services.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gwin/glwindow/window_services.h"
#include "gwin/graphics_start.h"
#include "gwin/message_output.h"
#include "gwin/shell_interface.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"

namespace {

// A key's run of bytes in the pool; length 0 means the key has no text. Sixteen bits are enough
// because offsets and lengths stay below the pool's 1024 bytes.
struct FunctionKey {
    int16_t start = 0, length = 0, kind = 0;
};

// The texts lie packed without gaps in bytes 0 to used - 1, in the order they were stored, not in
// key order. GIF2_set_function_key keeps it so.
struct FunctionKeyStore {
    char pool[kFunctionKeyPool] = {};
    int used = 0;
    FunctionKey keys[kFunctionKeys];
};

FunctionKeyStore g_keys;
int g_digit_timer = 0;

// The first length characters of text, cut to the kernel's line length.
std::string line_text(const char *text, int length) {
    if (!text || length <= 0) return std::string();
    // A length of 200 gives 132 characters; the caller's text must really hold as many as are
    // taken, since no terminator is looked for.
    return std::string(text, size_t(std::min(length, kTerminalLineMax)));
}

}  // namespace

extern "C" void GIF2_message_counted(const char *text, int length, int ends_line) {
    const std::string line = line_text(text, length);
    GIF_message(line.c_str(), ends_line);
}

extern "C" void GIF2_message_text(const char *text) {
    // The bounded search reads no further than 132 characters, even in a longer text.
    const std::string line = text ? line_text(text, int(strnlen(text, kTerminalLineMax))) : std::string();
    GIF_message(line.c_str(), 1);
}

extern "C" int GIF2_pause_message(const char *text, int length) {
    return GIF2_pause_box(line_text(text, length).c_str());
}

extern "C" int GIF2_ask_yes_no(char *buffer, int length) {
    // The answer code takes four bytes, so a shorter buffer is turned away before the box is
    // shown.
    if (!buffer || length < 4) return 0;
    // The box writes its answer word into a copy of the question.
    char question[kTerminalLineMax + 1] = {};
    const std::string asked = line_text(buffer, length);
    // At most 132 characters go into 133 zeroed bytes, so the question stays terminated.
    std::memcpy(question, asked.data(), asked.size());
    const int answered = GIF2_yes_no_box(question);
    // Only a lower-case n in first place counts as no; whatever else stands there gives 89.
    const int32_t code = question[0] == 'n' ? 78 : 89;
    // Copied as bytes because a character buffer need not be aligned for a 32-bit integer.
    std::memcpy(buffer, &code, sizeof code);
    return answered;
}

extern "C" void GIF2_beep(void) {
    if (graphics_start_state().windowed) gwin_shell().beep_information();
}

extern "C" void GIF2_terminal_info(int code, int *value) {
    switch (code) {
    case 1: *value = graphics_start_state().windowed ? graphics_start_state().dialog_lines : 24; break;
    case 3: *value = kFunctionKeys; break;
    case 4: *value = 1; break;
    case 5: *value = 80; break;
    default: *value = 0;
    }
}

extern "C" void GIF2_set_digit_timer(int on) {
    g_digit_timer = on ? 1 : 0;
    if (g_digit_timer)
        GUI_start_digit_timer();
    else
        GUI_stop_digit_timer();
}

extern "C" void GUI_start_digit_timer(void) {
    gwin_shell().set_timer(gwin_window_record(GIF2_get_current_window()).hwnd, 1, graphics_start_state().digit_time_out);
}

// Start and stop each look up the window current at their own call, so the stop names the started
// timer only while the same window is current.
extern "C" void GUI_stop_digit_timer(void) {
    gwin_shell().kill_timer(gwin_window_record(GIF2_get_current_window()).hwnd, 1);
}

extern "C" void GIF2_keyboard_poll(int *status, int *, int *x, int *y, int *count, const int *) {
    *status = -1;
    *count = 0;
    *x = *y = 0;
}

extern "C" void GIF2_set_function_key(int key, const char *text, int length, int *kind) {
    const int k = key, n = length;
    if (k < 1 || k > kFunctionKeys || n < 0 || (n > 0 && !text)) {
        *kind = 0;
        return;
    }
    FunctionKeyStore &s = g_keys;
    FunctionKey &fk = s.keys[k - 1];
    // Tested before anything moves, with the key's old text counted as freed: with 1000 bytes used
    // and an old text of 100, a new one of 123 fits (1023) and one of 124 is refused (1024).
    if (s.used - fk.length + n >= kFunctionKeyPool) {
        *kind = 0;
        return;
    }
    if (fk.length > 0) {
        const int end = fk.start + fk.length;
        // Texts behind the removed one slide down by its length: taking out 5 bytes at 10 turns a
        // start of 15 into 10. Keys without text have start 0 and are never touched.
        for (FunctionKey &other : s.keys)
            if (other.start >= end) other.start = int16_t(other.start - fk.length);
        // The two ranges can overlap, hence memmove; the byte count needs the old value of used,
        // so used is lowered afterwards.
        std::memmove(s.pool + fk.start, s.pool + end, size_t(s.used - end));
        s.used -= fk.length;
    }
    fk.length = int16_t(n);
    fk.kind = int16_t(*kind);
    fk.start = 0;
    if (n > 0) {
        // The new text goes to the end of the pool, even when it replaces one from the middle.
        fk.start = int16_t(s.used);
        std::memcpy(s.pool + s.used, text, size_t(n));
        s.used += n;
    }
}

extern "C" void GIF2_get_function_key(int key, char *text, int *length, int *kind, int,
                                      int *status) {
    *status = 0;
    *length = *kind = 0;
    // The length and kind are already zero here, so a bad key reads like a key without text.
    if (key < 1 || key > kFunctionKeys) return;
    const FunctionKey &fk = g_keys.keys[key - 1];
    if (fk.length <= 0) return;
    std::memcpy(text, g_keys.pool + fk.start, size_t(fk.length));
    *length = fk.length;
    *kind = fk.kind;
}

int gwin_digit_timer_state(void) { return g_digit_timer; }

