// Raw print jobs for the plot output, with the messages of each step.
#include "plotutil/drivers/ports/printer_queue.h"

#include "links/printqueue/print_queue.h"
#include "plotutil/plot_messages.h"

namespace {

namespace pq = velko::printqueue;

// The one job shared by all the functions below, which is why the identifier is just 1 or 0 and a
// write needs no handle.
pq::PrintJob &job() {
    static pq::PrintJob current;
    return current;
}

// Any step without its own case, writing included, gets the WritePrinter message.
const char *step_message(pq::Step step) {
    switch (step) {
    case pq::Step::kOpen: return "\n ERROR in OpenPrinter \n";
    case pq::Step::kStartDocument: return "\n ERROR in StartDocPrinter \n";
    case pq::Step::kFinish: return "\n ERROR in EndDocPrinter \n";
    default: return "\n ERROR in WritePrinter \n";
    }
}

void report(const pq::Result &r) {
    plot_print("%s", step_message(r.step));
    if (!r.detail.empty()) plot_print(" %s \n", r.detail.c_str());
}

}  // namespace

void printer_open(const char *queue, const char *options, int *identifier) {
    const pq::Result r = job().open(queue ? queue : "", "plot", options ? options : "");
    if (!r.ok) report(r);
    *identifier = r.ok ? 1 : 0;
}

void printer_write(const char *bytes, int count, int *status) {
    *status = 0;
    // An empty write counts as done without touching the job; the test also keeps a negative count
    // from turning into a huge size_t.
    if (count <= 0) return;
    const pq::Result r = job().write(bytes, size_t(count));
    if (r.ok) return;
    report(r);
    *status = 1;
}

void printer_close(int *status) {
    const pq::Result r = job().close();
    if (!r.ok) report(r);
    *status = r.ok ? 0 : 1;
}

bool printer_is_open() { return job().is_open(); }

// The result is dropped on purpose: a failure here prints nothing.
void printer_reset() { job().close(); }
