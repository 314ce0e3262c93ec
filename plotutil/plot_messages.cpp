// The message road of the shared code: con_printf or unit 52.
#include "plotutil/plot_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "plotutil/console.h"

// Sends one message down one of two roads: with a window active the printf text formats the items,
// otherwise the FORMAT under the label does, so both must take the same items in the same order.
void plot_say(const FormatEntry *table, long label, const char *text, const char *transfer_list, ...) {
    va_list items;
    va_start(items, transfer_list);
    con_end_record_line();
    if (con_window_active())
        con_vprintf(text, items);
    else
        f_vwrite_unit(kStdoutUnit, f_find_format(label, table), transfer_list, items);
    va_end(items);
}

void plot_print(const char *format, ...) {
    va_list items;
    va_start(items, format);
    char text[1024];
    // Longer text is cut at 1023 characters.
    std::vsnprintf(text, sizeof text, format, items);
    va_end(items);
    if (con_window_active()) {
        con_printf("%s", text);
        return;
    }
    con_end_record_line();
    static const char kLine[] = "(1x,a)";
    const char *line = text;
    // Each line becomes one record; "a\nb\n" writes two, as the final newline leaves nothing after
    // it.
    while (*line) {
        const char *end = std::strchr(line, '\n');
        const std::string record(line, end ? size_t(end - line) : std::strlen(line));
        f_write_unit(kStdoutUnit, kLine, "%s \n", record.c_str());
        if (!end) break;
        line = end + 1;
    }
}
