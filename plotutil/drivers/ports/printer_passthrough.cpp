// The pass-through printer path has no counterpart here: a raw print job
// carries the device's bytes unchanged.
#include "plotutil/drivers/ports/printer_passthrough.h"

#include "plotutil/plot_messages.h"

void printer_passthrough_open(const char *queue, int *identifier) {
    *identifier = 0;
    plot_print(" (E) Printing through the printer driver is not available; name the queue in parentheses for a "
               "raw print job: (%s) \n",
               queue ? queue : "");
}

void printer_passthrough_write(const char *, int *status) { *status = 1; }

void printer_passthrough_close(int *status) { *status = 0; }
