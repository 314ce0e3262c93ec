// The kernel's resets between test cases, over the file layer's record and
// the memory bound's internal accessor.
#include "kernel/testing/kernel_testing.h"

#include "kernel/files/file_locations.h"
#include "kernel/state/memory_bound_state.h"

namespace velko {
void file_locations_reset() { file_locations() = FileLocations(); }
}  // namespace velko

void memory_bound_reset() { memory_bound_read() = 0; }
