// The message area: lines built from appends and new-line calls, written to
// the output sink or, while a listing is active, to the listing file; the
// number formats of printed values; paged output.
#include "kernel/messages/output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output_sink_state.h"

// Outside the state record: the flush after every statement asks it
// without reaching the record, whose first use is guarded.
bool g_message_line_open = false;

namespace {

// vel_printf formats into this buffer first; a longer text is formatted
// again into one of its own size.
constexpr size_t kFormatBuffer = 256;

struct OutputState {
    std::string line;       // the line being built (g_message_line_open)
    int decimals = 4;       // RealDecimals
    int started = 0;        // output of the current command has started
    int pending = 0;
    int line_count = 0;     // lines since the start of the page
    int paged = 0;
    int paged_nesting = 0;  // listings begun inside a paged listing
    int page_stop = 0;
    int recording = 0;
    std::string recorded;   // copy of the last recorded line
    // Listing file
    FILE *listing = nullptr;           // listing_file.fp while a listing file is open
    velko::FileReplacement listing_file;
    std::string listing_name;
    int listing_active = 0;
};

OutputState &out() {
    static OutputState s;
    return s;
}

void default_sink(const std::string &line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Sends one finished line on its way, whole: the sink that shows it cuts
// it into the pieces its window takes.
void emit(const std::string &line) {
    OutputState &s = out();
    s.started = 1;
    if (s.listing && s.listing_active) {
        std::fputs(line.c_str(), s.listing);
        std::fputc('\n', s.listing);
        return;
    }
    if (const OutputSink &sink = output_sink_slot())
        sink(line);
    else
        default_sink(line);
    if (s.paged && !s.page_stop) {
        KernelHooks &h = kernel_hooks();
        int page = h.page_length ? h.page_length() : 0;
        if (page > 0 && ++s.line_count >= page) {
            s.line_count = 0;
            if (h.page_continue && !h.page_continue()) s.page_stop = 1;
        }
    }
}

void end_line() {
    OutputState &s = out();
    emit(s.line);
    s.line.clear();
    g_message_line_open = false;
}

void append(const char *text, size_t n) {
    OutputState &s = out();
    g_message_line_open = true;
    s.line.append(text, n);
}

void new_line(const char *text, size_t n) {
    OutputState &s = out();
    if (g_message_line_open) {
        const int stopped = s.page_stop;
        end_line();
        // The user declined the next page at the line before: this one
        // belongs to the page not wanted.
        if (!stopped && s.page_stop) return;
    }
    append(text, n);
}

size_t text_length(const char *text, int length) {
    if (!text) return 0;
    return length < 0 ? std::strlen(text) : size_t(length);
}

}  // namespace

OutputSink &output_sink_slot() {
    static OutputSink sink;
    return sink;
}

void set_output_sink(OutputSink sink) { output_sink_slot() = std::move(sink); }
void reset_output_sink() { output_sink_slot() = nullptr; }

extern "C" {

int vel_printf(const char *format, ...) {
    char small[kFormatBuffer];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
    if (n < 0) return n;
    std::string text;
    if (size_t(n) < sizeof small) {
        text.assign(small, size_t(n));
    } else {
        text.resize(size_t(n) + 1);
        va_start(ap, format);
        std::vsnprintf(&text[0], text.size(), format, ap);
        va_end(ap);
        text.resize(size_t(n));
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            if (start < text.size()) append(text.data() + start, text.size() - start);
            break;
        }
        append(text.data() + start, nl - start);
        end_line();
        start = nl + 1;
    }
    return n;
}

void message_line_out(const char *text, int length) {
    size_t n = text_length(text, length);
    if (text && length == 0) {
        message_flush();
        return;
    }
    new_line(text ? text : "", n);
}

void message_line_out_rec(const char *text, int length) {
    OutputState &s = out();
    if (!text) {
        new_line(s.recorded.data(), s.recorded.size());
        return;
    }
    size_t n = text_length(text, length);
    if (s.recording) s.recorded.assign(text, n);
    new_line(text, n);
}

void set_output_recording(int on) { out().recording = on ? 1 : 0; }

void message_text_out(const char *text, int length) { append(text ? text : "", text_length(text, length)); }

void message_text_out_separated(const char *text, int length) {
    const std::string &line = out().line;
    if (g_message_line_open && !line.empty() && line.back() != ' ') append(" ", 1);
    message_text_out(text, length);
}

void print_text_line(const char *text) {
    if (messages_are_suppressed()) return;
    message_line_out(text, -1);
}

void output_blank_line(void) { new_line("", 0); }

void print_integer(int value) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, " %d ", value);
    append(buf, size_t(n));
}

void print_real(double value) {
    char buf[64];
    buf[0] = ' ';
    int len = format_real(value, buf, 2, nullptr);  // includes its trailing blank
    append(buf, size_t(len) + 1);
}

void print_point(const double point[3]) {
    for (int i = 0; i < 3; ++i) print_real(point[i]);
}

void print_packed_text(const int *codes, int count) {
    std::string t;
    for (int i = 0; i < count; ++i) t += char(codes[i] & 0xFF);
    append(t.data(), t.size());
}

int format_integer(int value, char *buffer, int position, int *length) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%d", value);
    std::memcpy(buffer + (position - 1), buf, size_t(n));
    if (length) *length = n;
    return n;
}

int format_real(double value, char *buffer, int position, int *length) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf - 1, "%.*f", out().decimals, value);
    if (n < 0 || n > int(sizeof buf) - 2) n = std::snprintf(buf, sizeof buf - 1, "%.6g", value);
    buf[n++] = ' ';
    std::memcpy(buffer + (position - 1), buf, size_t(n));
    if (length) *length = n;
    return n;
}

int get_real_decimals(void) { return out().decimals; }

void set_real_decimals(int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 13) decimals = 13;
    out().decimals = decimals;
}

void message_flush(void) {
    if (g_message_line_open) end_line();
}

void mark_output_started(void) { out().started = 1; }
int output_has_started(void) { return out().started; }

void set_output_started_flags(void) {
    out().started = 1;
    out().pending = 0;
}

void reset_message_line_counters(void) {
    out().line_count = 0;
    out().started = 0;
    out().pending = 0;
}

void output_beep(void) {
    if (kernel_hooks().beep) kernel_hooks().beep();
}

void begin_paged_output(int on) {
    OutputState &s = out();
    // A listing run inside another (the tables of the status listing) goes
    // on with the outer page and its stop request: only the outermost pair
    // starts and ends the paging.
    if (on && s.paged) {
        ++s.paged_nesting;
        return;
    }
    if (!on && s.paged_nesting > 0) {
        --s.paged_nesting;
        return;
    }
    s.paged = on ? 1 : 0;
    s.line_count = 0;
    s.page_stop = 0;
}

int paged_output_stopped(void) { return out().page_stop; }

void listing_open(int, int, int, const char *name, int length) {
    OutputState &s = out();
    if (messages_are_suppressed()) return;
    // The file is written whole beside an old one of the name, which it
    // replaces when the listing ends (an earlier listing ends here).
    if (s.listing) velko::replacement_commit(&s.listing_file, 0);
    s.listing = nullptr;
    s.listing_name.assign(name ? name : "", text_length(name, length));
    if (velko::replacement_open(s.listing_name, &s.listing_file) == kFileDone) s.listing = s.listing_file.fp;
    if (!s.listing) {
        set_last_status(1);
        return;
    }
    s.listing_active = 1;
}

int listing_control(int code) {
    OutputState &s = out();
    switch (code) {
        case 1:
        case 3:
            if (!s.listing) {
                print_message_by_value(4, 53);  // no listing file is set
                s.listing_active = 0;
            } else if (code == 1 || !s.listing_active) {
                s.listing_active = 1;
            }
            break;
        default:  // 2 suspends, 4 and any other code end the listing
            s.listing_active = 0;
            break;
    }
    return s.listing_active;
}

void listing_write_line(const char *name, int length) {
    OutputState &s = out();
    if (!s.listing) return;
    message_flush();
    const int status = velko::replacement_commit(&s.listing_file, 0);
    s.listing = nullptr;
    s.listing_active = 0;
    std::string n(name ? name : "", text_length(name, length));
    if (status) {
        report_error_code(n.c_str(), int(n.size()), status, 3);
        return;
    }
    if (!messages_are_suppressed()) {
        print_message_by_value(2, 14);
        message_text_out(" ", 1);
        message_text_out(n.data(), int(n.size()));
    }
}

}  // extern "C"
