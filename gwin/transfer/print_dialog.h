// The print dialog of PRINT setup=on: the program's window layer installs
// one (the windowed program's printer chooser); without it the statement
// says it cannot ask. The copies and pages chosen last are kept for the
// next job.
#pragma once
#include <string>
#include <vector>

namespace velko {

// A page number no file reaches: the range the dialog starts with before
// the user gave one.
constexpr int kPrintPageLast = 65535;

struct PrintChoice {
    std::string queue;  // in: the queue chosen last (may be empty)
    int copies = 1;     // in: the start value
    // The page range, asked for when files are printed: pages 0 to
    // kPrintPageLast may be given; the numbers given last are the start
    // values. The file is printed whole whatever the range says.
    bool page_range = false;
    int from_page = kPrintPageLast;
    int to_page = kPrintPageLast;
};

// Shows the queues to choose from; 1 with the user's choice in *choice, 0
// when the user cancelled.
using PrintDialog = int (*)(const std::vector<std::string> &queues, PrintChoice *choice);
void gwin_set_print_dialog(PrintDialog dialog);

// The statement's copies (1 unless c= gave another) against the kept ones:
// a count above 0 is taken, 0 takes the kept count.
int print_copies(int copies);

// Asks for the queue and the copies (and, when files are printed, the page
// range): the print server's queues are listed, starting with the queue,
// the copies and the pages chosen last (the statement's count when it is
// above 1). 1 with the choice; 0 when the user cancelled or nothing can be
// asked (the reason printed).
int ask_print_dialog(int copies, PrintChoice *choice, bool files = false);

// The abort dialog ("Printing in progress...", "Cancel print job"), shown
// while a job just sent waits or prints on the server: 1 when the user
// asked to cancel it, 0 when the job left the queue.
using AbortDialog = int (*)(const std::string &queue, int job_id);
void gwin_set_abort_dialog(AbortDialog dialog);

// Watches a job just sent: with an abort dialog installed it is shown, and
// the cancel asked for there cancels the job on the server (a line says
// so). 1 cancelled; 0 not (no dialog, no job number, or it printed).
int watch_print_job(const std::string &queue, int job_id);


}  // namespace velko
