// ETCH: the plot file's records made into items, then placed.
#include "commands/files/plot_etch.h"

#include "cmdlang/message_lines.h"
#include "kernel/flags.h"

void plot_etch_run(int) {
    cmd_report_line("Plot files cannot be read back as items yet", kSeverityError, 0, 0, 0, 0);
    set_iferr(3);
}
