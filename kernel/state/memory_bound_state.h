// Where the memory bound is kept once memory_bound has read it from the
// settings (0 until then). The kernel's test support sets it back to 0
// between cases (kernel/testing/kernel_testing.h); the program's own code
// reads the bound through memory_bound.
#pragma once
#include <cstddef>

size_t &memory_bound_read();
