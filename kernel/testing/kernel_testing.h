// Test support of the kernel (library velko_kernel_testing, which every
// test program links and the installed programs never do): the resets a
// fixture calls between cases so that the next case reads the settings
// afresh, and the reads of what only tests look at.
#pragma once

namespace velko {
// Forgets the file layer's locations, search paths, start folder and name
// rules; the next use starts the layer again in the working folder of that
// moment.
void file_locations_reset();
}  // namespace velko

// Forgets the memory bound read, so that MEMORY_LIMIT is read again.
void memory_bound_reset();

// The command-file name set_current_file_name keeps; empty while no command
// file runs.
const char *current_file_name();
// Sets the start-up run mode get_run_mode reports (kernel/state/run_mode.h).
void set_run_mode(int mode);
// The surface tolerance set_surftol stored (kernel/geometry/rounding.h).
double get_surftol();
