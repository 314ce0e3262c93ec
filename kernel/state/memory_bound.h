// The memory bound of the whole program: what the model and the images read
// from files may take at most, so that a damaged or hostile file is refused
// with its error line instead of taking the machine's memory; the objects of
// Python scripts together are held to it as well (scripting/script_memory.h). The setting
// MEMORY_LIMIT gives it in megabytes; without it, half the machine's memory.
#pragma once
#include <cstddef>

extern "C" {
// The bound in bytes, read from the setting at first use.
size_t memory_bound(void);
}
