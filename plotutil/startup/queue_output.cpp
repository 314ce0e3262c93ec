// Printer-queue output over the print-queue back end.
#include "plotutil/startup/queue_output.h"

#include <string>

#include "plotutil/drivers/ports/printer_queue.h"

namespace {

// Passes the plot output's calls on to the printer_ functions, tidying the queue name and options
// on the way. No job state is kept here; the back end is asked whether a job is open.
std::string without_trailing_blanks(const char *text, size_t longest) {
    std::string s = text ? text : "";
    // The cut comes before the trim, so blanks left last by the cut go too.
    if (s.size() > longest) s.resize(longest);
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

void queue_open(int *opened, const char *queue, const char *options, int *status) {
    *status = 0;
    *opened = 0;
    const std::string name = without_trailing_blanks(queue, 132);
    std::string words = without_trailing_blanks(options, 132);
    words.erase(0, words.find_first_not_of(' ') == std::string::npos ? words.size() : words.find_first_not_of(' '));
    int identifier = 0;
    printer_open(name.c_str(), words.c_str(), &identifier);
    *opened = identifier > 0 ? 1 : 0;
}

void queue_write(const char *bytes, int count, int *status) {
    *status = 0;
    // Nothing to send, or no open job, leaves status 0 without a call to printer_write.
    if (count <= 0 || !printer_is_open()) return;
    printer_write(bytes, count, status);
}

void queue_close(int *status) { printer_close(status); }

int queue_is_open() { return printer_is_open() ? 1 : 0; }
