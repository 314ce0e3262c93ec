// The print dialog's call and the choice kept between jobs.
#include "gwin/transfer/print_dialog.h"

#include "gwin/transfer/print_dialog_internal.h"
#include "kernel/messages/output.h"
#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"

namespace velko {

namespace print_dialog_internal {

// The one instance is built at the first call and handed out by reference, so an assignment
// through kept() lasts until the program ends.
PrintDialogKept &kept() {
    static PrintDialogKept k;
    return k;
}

}  // namespace print_dialog_internal
using print_dialog_internal::kept;

void gwin_set_print_dialog(PrintDialog dialog) { kept().dialog = dialog; }

int print_copies(int copies) { return copies > 0 ? copies : kept().copies; }

namespace {

// Brings a page number into 0 to kPrintPageLast: -3 becomes 0 and 70000 becomes 65535.
int page_number(int page) { return page < 0 ? 0 : page > kPrintPageLast ? kPrintPageLast : page; }

}  // namespace

int ask_print_dialog(int copies, PrintChoice *choice, bool files) {
    if (!kept().dialog) {
        vel_printf("(E) The print dialog is not available: name the printer with PRINTER_DEVICE_NAME\n");
        return 0;
    }
    std::vector<std::string> queues;
    std::string error;
    if (!printqueue::print_manager().queue_names(&queues, &error)) {
        vel_printf("(E) Failed Printers Enumeration: %s\n", error.c_str());
        return 0;
    }
    if (queues.empty()) {
        vel_printf("(E) No Local Printers Founded\n");
        return 0;
    }
    choice->queue = kept().queue;
    // A count of 1 can't be told from a statement without c=, so the kept count wins: with 3 kept,
    // 1 starts the dialog at 3 and 2 starts it at 2. print_copies differs in that it takes a 1 as
    // given.
    choice->copies = copies > 1 ? copies : kept().copies;
    choice->page_range = files;
    choice->from_page = kept().from_page;
    choice->to_page = kept().to_page;
    // The dialog edits *choice directly, so after a cancel the caller's copy may have changed,
    // while the kept values are stored only below this line.
    if (!kept().dialog(queues, choice) || choice->queue.empty()) return 0;
    if (choice->copies < 1) choice->copies = 1;
    kept().queue = choice->queue;
    kept().copies = choice->copies;
    kept().from_page = page_number(choice->from_page);
    kept().to_page = page_number(choice->to_page);
    return 1;
}

void gwin_set_abort_dialog(AbortDialog dialog) { kept().abort_dialog = dialog; }

// A cancel that the server refuses also returns 0, so send_print_document treats the job as
// printed and goes on with the next copy.
int watch_print_job(const std::string &queue, int job_id) {
    if (!kept().abort_dialog || job_id <= 0) return 0;
    if (!kept().abort_dialog(queue, job_id)) return 0;
    std::string error;
    if (!printqueue::cancel_queued_job(queue, job_id, &error)) {
        vel_printf("(E) The print job %d on %s cannot be cancelled: %s\n", job_id, queue.c_str(), error.c_str());
        return 0;
    }
    vel_printf("(W) The print job %d on %s is cancelled\n", job_id, queue.c_str());
    return 1;
}

}  // namespace velko
