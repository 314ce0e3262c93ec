// The calls that the compiler inlined, read from an object's debug
// information: an inlined call leaves no relocation, only an entry under
// the function it was inlined into that names the function inlined.
#pragma once

#include <elf.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tools/reach/elf_object.h"

namespace reach {

// Appends the calls inlined into each function (names are linkage names
// where the debug information has them, else plain names) to *calls.
// Objects without debug information, or with forms this reader does not
// know, add nothing.
void read_inlined_calls(const unsigned char *file, size_t size, const std::vector<Elf64_Shdr> &headers,
                        const ElfObject &object, std::vector<InlinedCall> *calls);

}  // namespace reach
