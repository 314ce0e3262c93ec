// The two places where the tests put their own print server: the maker of
// each new job's destination and the program's print manager. Only
// print_queue.cpp, print_manager.cpp and the tests' support
// (tests/support/recording_destination.cpp) include this.
#pragma once
#include <memory>

#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"

namespace velko::printqueue {

DestinationMaker &destination_maker_slot();
std::unique_ptr<PrintManager> &print_manager_slot();

}  // namespace velko::printqueue
