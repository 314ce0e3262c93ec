// What the scripts' own objects may take: every allocation of the
// interpreter is counted against the program's memory bound
// (kernel/state/memory_bound.h), and one that would pass it fails, so that
// a script allocating without end ends with its MemoryError while the
// program and its model go on.
#pragma once

#include <cstddef>

// After each start of the interpreter: its allocators are wrapped by the
// counting ones (once; a later start keeps them) and the bound is read.
void script_memory_install();

// The bytes the interpreter holds now, as counted.
size_t script_memory_in_use();

// A script ended (the outermost run): the small reserve that a refusal
// opened for the traceback closes again, once what the scripts hold is
// back within the bound.
void script_memory_script_ended();
