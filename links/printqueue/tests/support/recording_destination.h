// The recording destination the tests put in place of the print server
// (set_destination_maker): every job's queue, title, options and bytes, with
// a switch that makes one step fail; and the print manager over a printer
// list of a test's own (replace_print_manager).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"

namespace velko::printqueue {

// Where new jobs go; null restores libcups. Returns the previous maker.
DestinationMaker set_destination_maker(DestinationMaker maker);
// A new print manager over the source (null: libcups) in place of the
// program's one.
void replace_print_manager(std::unique_ptr<PrinterSource> source);

struct RecordedJob {
    std::string queue, title, options;
    std::string bytes;
    std::vector<size_t> writes;  // the size of each write
    bool finished = false, cancelled = false;
};
std::vector<RecordedJob> &recorded_jobs();
// The step the next recorded job fails at (kNone: none).
void recording_fail_at(Step step);
std::unique_ptr<Destination> make_recording_destination();

}  // namespace velko::printqueue
