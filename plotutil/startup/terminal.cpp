// The terminal layer: plain reads and writes on two descriptors.
#include "plotutil/startup/terminal.h"
#include "plotutil/startup/terminal_state.h"

#include <unistd.h>

#include <cerrno>
#include <string>

// Moves bytes straight through the descriptors held in one static state, which the operations here
// share and tests can redirect. tty_write places line ends around its text through line_control,
// while put and get carry the bytes and retry calls interrupted by a signal. tty_set_mode sets the
// mode and the start-of-line flag that the next tty_write goes by.
TerminalState &terminal_state() {
    static TerminalState t;
    return t;
}

namespace {

TerminalState &tty() { return terminal_state(); }

void put(const char *bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(tty().output, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        // A write may take fewer bytes than asked; the loop goes on with the rest.
        bytes += n;
        count -= size_t(n);
    }
}

ssize_t get(char *c) {
    for (;;) {
        const ssize_t n = ::read(tty().input, c, 1);
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

void line_control(int k, bool before) {
    if (k > 0) {
        int ends = k;
        // At the start of a line, k 2 sends one "\r\n" and k 1 sends none.
        if (before && tty().at_line_start) --ends;
        for (int i = 0; i < ends; ++i) put("\r\n", 2);
    } else if (k < 0) {
        put("\f", 1);
    }
}

}  // namespace

void tty_set_mode(int line_end_mode) {
    tty().echo = 1;
    tty().line_end_mode = line_end_mode;
    tty().at_line_start = true;
}

void tty_newline() { put("\n", 1); }

int tty_set_echo(int on) {
    const int previous = tty().echo;
    tty().echo = on;
    return previous;
}

int tty_read(char *buffer, int n) {
    if (n <= 0) return 0;
    if (n == 1) {
        char c = 0;
        if (get(&c) != 1) c = '\r';
        buffer[0] = c;
        if (tty().echo) put(&c, 1);
        return 1;
    }
    int count = 0;
    char c = 0;
    while (count < n) {
        // One byte per read, so input after the line end stays in the descriptor for the next
        // call.
        if (get(&c) != 1) break;
        buffer[count++] = c;
        if (c == '\n') break;
    }
    if (count == 0) return 0;
    // The line end becomes a blank and is not counted. A line cut by the
    // buffer or by the end of input keeps all of its characters.
    if (buffer[count - 1] != '\n') return count;
    buffer[count - 1] = ' ';
    // "ab\n" gives "ab " and 2. An empty line answers 0 like the end of input, but leaves a blank
    // in buffer[0].
    return count - 1;
}

void tty_write(const char *text, int n, int k) {
    const bool before = tty().line_end_mode == 0;
    if (before) line_control(k, true);
    if (n > 0) put(text, size_t(n));
    if (!before) line_control(k, false);
    tty().at_line_start = false;
}

int tty_query(int code) {
    switch (code) {
    case 1: return tty().echo;
    case 4: return 1;
    case 5: return 80;
    default: return 0;
    }
}
