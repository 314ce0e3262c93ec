// The kernel's resets between test cases and its test reads, over the file
// layer's record and the internal accessors of the memory bound, the
// command-file name, the run mode and the surface tolerance.
#include "kernel/testing/kernel_testing.h"

#include "kernel/file_layer/file_locations.h"
#include "kernel/geometry/rounding_state.h"
#include "kernel/state/command_file_name_state.h"
#include "kernel/state/memory_bound_state.h"
#include "kernel/state/run_mode_state.h"

namespace velko {
void file_locations_reset() { file_locations() = FileLocations(); }
}  // namespace velko

void memory_bound_reset() { memory_bound_read() = 0; }

const char *current_file_name() { return command_file_name_kept().c_str(); }

void set_run_mode(int mode) { run_mode_slot() = mode; }

double get_surftol() { return surftol_slot(); }
