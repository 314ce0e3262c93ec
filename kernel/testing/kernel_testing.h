// Test support of the kernel (library velko_kernel_testing, which every
// test program links and the installed programs never do): the resets a
// fixture calls between cases so that the next case reads the settings
// afresh.
#pragma once

namespace velko {
// Forgets the file layer's locations, search paths, start folder and name
// rules; the next use starts the layer again in the working folder of that
// moment.
void file_locations_reset();
}  // namespace velko

// Forgets the memory bound read, so that MEMORY_LIMIT is read again.
void memory_bound_reset();
