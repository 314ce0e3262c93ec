// The message road of the shared code: con_printf or unit 52.
#include "plotutil/plot_messages.h"

#include "plotutil/console.h"

void plot_say(const FormatEntry *table, long label, const char *text, const char *transfer_list, ...) {
    va_list items;
    va_start(items, transfer_list);
    if (con_window_active())
        con_vprintf(text, items);
    else
        f_vwrite_unit(kStdoutUnit, f_find_format(label, table), transfer_list, items);
    va_end(items);
}
