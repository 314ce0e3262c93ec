// The console: the console build's standard streams, and the windowed
// build's transcript rows, open line, input line and scroll rules.
#include "plotutil/console.h"
#include "plotutil/console_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

ConsoleState &console_state() {
    static ConsoleState s;
    return s;
}

namespace {

ConsoleState &cs() { return console_state(); }

bool windowed() { return cs().window != nullptr; }
bool has_window() { return windowed() && !cs().batch && cs().created && !cs().gone; }

void set_open_row(const std::string &text) {
    char *row = cs().rows[cs().line_count];
    std::memset(row, 0, kConsoleRowBytes);
    std::memcpy(row, text.data(), text.size() < 256 ? text.size() : 256);
}

void show_scroll_positions() {
    if (has_window() && cs().window->set_scroll_positions) cs().window->set_scroll_positions(cs().vscroll, cs().hscroll);
}

// Marks rows for redrawing: mode 1 every row shown, mode 2 the last one,
// mode 0 none (a paint of its own then draws them).
void con_draw_lines(int last, int mode) {
    if (!has_window()) return;
    ConsoleState &s = cs();
    int first = last - s.visible_rows;
    if (first < 0) first = 0;
    if (last > s.line_count) last = s.line_count;
    if (s.window->invalidate_row) {
        if (mode == 1)
            for (int row = first; row <= last; ++row) s.window->invalidate_row(row - first, 1);
        else if (mode == 2 && last >= first)
            s.window->invalidate_row(last - first, 1);
    }
    if (mode != 0 && s.window->update) s.window->update();
}

int limited_vscroll() {
    int position = cs().vscroll;
    if (position < 0 || position > cs().line_count) position = cs().line_count;
    return position;
}

void con_repaint(int mode) {
    if (!has_window()) return;
    con_draw_lines(limited_vscroll(), mode);
}

int scroll_step(int request, int thumb, int current) {
    switch (request) {
    case kScrollLineUp: return -1;
    case kScrollLineDown: return 1;
    case kScrollPageUp: return -8;
    case kScrollPageDown: return 8;
    case kScrollThumbTrack: return thumb - current;
    default: return 0;
    }
}

// Reads one line of at most max - 1 characters from a stream; the rest of a
// longer line is passed over. False at the end of the stream.
bool read_stream_line(FILE *in, char *buffer, int max) {
    std::string line;
    int c;
    bool any = false;
    while ((c = std::fgetc(in)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') continue;
        if (int(line.size()) < max - 1) line += char(c);
    }
    if (!any) return false;
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = 0;
    return true;
}

}  // namespace

void con_use_window_build(const ConsoleWindowHooks *hooks) { cs().window = hooks; }
int con_window_active() { return windowed() ? 1 : 0; }
void con_set_batch(int batch) { cs().batch = batch ? 1 : 0; }

bool con_open_input_file(const char *path) {
    if (cs().input) std::fclose(cs().input);
    cs().input = path ? std::fopen(path, "r") : nullptr;
    return cs().input != nullptr;
}

bool con_open_transcript_file(const char *path) {
    if (cs().transcript) std::fclose(cs().transcript);
    cs().transcript = path ? std::fopen(path, "w") : nullptr;
    return cs().transcript != nullptr;
}

bool con_set_args(const std::vector<std::string> &args) {
    cs().args.assign(args.begin(), args.begin() + long(args.size() < size_t(kConsoleArgs) ? args.size() : size_t(kConsoleArgs)));
    if (cs().args.empty()) cs().args.push_back("main");
    return args.size() <= size_t(kConsoleArgs);
}

void con_refuse_args(const char *program) {
    std::fprintf(stderr, " (E) %s takes at most %d words on its command line; the run is refused \n", program,
                 kConsoleArgs - 1);
}

const std::vector<std::string> &con_args() { return cs().args; }

void con_arg_count(int *count) { *count = int(cs().args.size()) - 1; }

void con_arg_text(const int *index, char *field, int *length, const int *field_size) {
    const int size = *field_size;
    if (size > 0) std::memset(field, ' ', size_t(size));
    if (*index < 0 || *index >= int(cs().args.size())) {
        *length = 0;
        return;
    }
    const std::string &arg = cs().args[size_t(*index)];
    const int n = int(arg.size()) < size ? int(arg.size()) : (size > 0 ? size : 0);
    std::memcpy(field, arg.data(), size_t(n));
    *length = n;
    if (n < size) field[n] = ' ';
}

void con_set_geometry(int left, int top, int width, int height) {
    cs().left = left;
    cs().top = top;
    cs().width = width;
    cs().height = height;
}

void con_geometry(int *left, int *top, int *width, int *height) {
    *left = cs().left;
    *top = cs().top;
    *width = cs().width;
    *height = cs().height;
}

int con_create_window() {
    ConsoleState &s = cs();
    if (!s.window || !s.window->create_window) return 0;
    if (const char *size = std::getenv("CONWIN_WSIZE")) {
        std::istringstream in(std::string(size).substr(0, 63));
        int *fields[4] = {&s.left, &s.top, &s.width, &s.height};
        for (int *field : fields) {
            int value;
            if (!(in >> value)) break;
            *field = value;
        }
    }
    s.line_count = 0;
    s.pending.clear();
    s.typed.clear();
    std::memset(s.rows, 0, sizeof s.rows);
    s.vscroll = s.hscroll = 0;
    s.input_active = 0;
    s.visible_rows = 24;
    s.created = true;
    s.gone = false;
    if (!s.window->create_window(s.left, s.top, s.width, s.height)) {
        s.created = false;
        return 0;
    }
    return 1;
}

void con_set_title(const char *text) {
    if (has_window() && cs().window->set_title) cs().window->set_title(text);
}

int con_append_text(const char *text, int newline) {
    ConsoleState &s = cs();
    if (s.transcript) {
        std::fputs(text, s.transcript);
        if (newline) std::fputc('\n', s.transcript);
        std::fflush(s.transcript);
        if (s.batch) return 1;
    }
    if (s.batch || !windowed()) return 0;
    const size_t length = std::strlen(text);
    if (s.pending.size() + length > 256) return 0;
    s.pending += text;
    set_open_row(s.pending);
    int mode = 2;
    if (newline) {
        ++s.line_count;
        if (s.line_count > kConsoleLines) {
            std::memmove(s.rows[0], s.rows[1], size_t(kConsoleLines + 1) * kConsoleRowBytes);
            s.line_count = kConsoleLines;
            mode = 1;
        } else {
            if (s.line_count > s.visible_rows) mode = 1;
            ++s.vscroll;
            show_scroll_positions();
        }
        s.pending.clear();
        set_open_row(s.pending);
    }
    con_draw_lines(s.line_count, mode);
    return 1;
}

namespace {

int emit(const char *format, va_list args) {
    cs().after_answer = false;
    if (!windowed()) {
        std::vprintf(format, args);
        std::fflush(stdout);
        return 1;
    }
    char buffer[256];
    std::vsnprintf(buffer, sizeof buffer, format, args);  // cut to 255 characters
    const char *segment = buffer;
    for (const char *p = buffer; *p; ++p) {
        if (*p != '\n') continue;
        con_append_text(std::string(segment, size_t(p - segment)).c_str(), 1);
        segment = p + 1;
    }
    if (*segment) con_append_text(segment, 0);
    return 1;
}

int emit_text(const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = emit(format, args);
    va_end(args);
    return result;
}

}  // namespace

void con_end_record_line() {
    ConsoleState &s = cs();
    s.after_answer = false;
    if (!s.record_line_open) return;
    s.record_line_open = false;
    emit_text("\n");
}

int con_after_answer() { return cs().after_answer ? 1 : 0; }

int con_vprintf(const char *format, va_list args) {
    con_end_record_line();
    return emit(format, args);
}

int con_printf(const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = con_vprintf(format, args);
    va_end(args);
    return result;
}

int con_println(const char *text) { return con_printf("%s\n", text); }

void con_write_lines(const char *text, int length, int breaks) {
    ConsoleState &s = cs();
    if (breaks > 0) s.record_line_open = false;
    for (int i = 0; i < breaks; ++i) emit_text("\n");
    if (length <= 0 || !text) return;
    if (length > 131) length = 131;
    const size_t available = strnlen(text, size_t(length));
    if (available == 0) return;
    emit_text("%s", std::string(text, available).c_str());
    s.record_line_open = true;
}

int con_wait_input(char *buffer, int max) {
    ConsoleState &s = cs();
    if (s.batch || !has_window()) {
        s.input_active = 0;
        return 0;
    }
    s.input_active = 1;
    s.typed.clear();
    s.input_limit = max;
    if (s.window->wait_for_input) s.window->wait_for_input();
    s.input_active = 0;
    std::memcpy(buffer, s.typed.data(), s.typed.size());
    buffer[s.typed.size()] = 0;
    return 1;
}

namespace {

int read_line(char *buffer, int max) {
    ConsoleState &s = cs();
    if (max <= 0) return 0;
    buffer[0] = 0;
    if (s.input) {
        if (read_stream_line(s.input, buffer, max)) return 1;
        // An exhausted input file: batch mode ends as at the end of input,
        // the window goes on with the keyboard.
        std::fclose(s.input);
        s.input = nullptr;
        if (s.batch || !windowed()) return 0;
    }
    if (!windowed()) return read_stream_line(stdin, buffer, max) ? 1 : 0;
    if (s.batch || !has_window()) return 0;
    // The window holds at most max - 1 typed characters and the NUL.
    return con_wait_input(buffer, max - 1);
}

}  // namespace

int con_read_line(char *buffer, int max) {
    ConsoleState &s = cs();
    s.record_line_open = false;  // the answer ends the prompt's line
    const int read = read_line(buffer, max);
    s.after_answer = true;  // set after the window's echo of the answer
    return read;
}

char *con_read_text(char *buffer) {
    buffer[0] = 0;
    con_read_line(buffer, 256);
    return buffer;
}

int con_read_scan(const char *format, void *target) {
    char line[256];
    if (!con_read_line(line, 256)) return 0;
    return std::sscanf(line, format, target);
}

int con_read_record(char *buffer, int max) {
    buffer[0] = 0;
    if (max == 0) return 0;
    const bool read = con_read_line(buffer, max) != 0;
    const int length = int(std::strlen(buffer));
    buffer[length] = ' ';
    buffer[length + 1] = 0;
    // An empty answer is a record of length 0; the end of input must not
    // pass for one, or a prompt that pages a listing would never stop.
    return read ? length : -1;
}

void con_close_files(int code) {
    ConsoleState &s = cs();
    if (s.input) std::fclose(s.input);
    if (s.transcript) std::fclose(s.transcript);
    s.input = s.transcript = nullptr;
    if (s.batch) std::exit(code);
}

void con_on_char(int code) {
    ConsoleState &s = cs();
    if (s.batch) {
        s.input_active = 0;
        return;
    }
    // Any key brings the end of the transcript back into view.
    if (s.vscroll != s.line_count) {
        s.vscroll = s.line_count;
        show_scroll_positions();
        con_repaint(1);
    }
    if (s.hscroll != 0) {
        s.hscroll = 0;
        show_scroll_positions();
        con_repaint(1);
    }
    if (!s.input_active) return;
    if (code == 8) {
        if (!s.typed.empty()) {
            s.typed.pop_back();
            if (!s.pending.empty()) s.pending.pop_back();
            set_open_row(s.pending);
            con_append_text("", 0);
        }
        return;
    }
    if (code == 13 || code == 10) {
        s.input_active = 0;
        con_printf("\n");
        return;
    }
    const char text[2] = {char(code), 0};
    con_printf("%s", text);
    s.typed += char(code);
    if (int(s.typed.size()) >= s.input_limit) s.input_active = 0;
}

void con_on_vscroll(int request, int thumb) {
    ConsoleState &s = cs();
    if (!has_window()) return;
    int step = scroll_step(request, thumb, s.vscroll);
    int position = s.vscroll + step;
    if (position < 0) position = 0;
    if (position > s.line_count) position = s.line_count;
    if (position == s.vscroll) return;
    s.vscroll = position;
    show_scroll_positions();
    con_draw_lines(position, 1);
}

void con_on_hscroll(int request, int thumb) {
    ConsoleState &s = cs();
    if (!has_window()) return;
    int position = s.hscroll + scroll_step(request, thumb, s.hscroll);
    if (position < 0) position = 0;
    if (position > 256) position = 256;
    if (position == s.hscroll) return;
    s.hscroll = position;
    show_scroll_positions();
    con_repaint(1);
}

void con_on_size(int client_height, int line_height) {
    if (line_height <= 0) return;
    cs().visible_rows = client_height / line_height - 1;
    if (cs().visible_rows < 0) cs().visible_rows = 0;
}

void con_on_destroy() {
    ConsoleState &s = cs();
    s.gone = true;
    if (s.input_active) {
        s.input_active = 0;
        con_close_files(0);
    }
}

int con_input_waiting() { return cs().input_active; }
int con_window_gone() { return cs().gone ? 1 : 0; }
int con_hscroll() { return cs().hscroll; }
const char *con_row_text(int row) { return row >= 0 && row <= kConsoleLines ? cs().rows[row] : ""; }

void con_rows_shown(int *first, int *last) {
    *last = limited_vscroll();
    *first = *last - cs().visible_rows;
    if (*first < 0) *first = 0;
}

