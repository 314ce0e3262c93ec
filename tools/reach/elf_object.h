// One relocatable ELF object (x86-64) read for the reach finder: its
// allocated sections, its symbols and the relocations of those sections.
// Debug sections and the unwind table are left out: every function has
// relocations there, and no call goes through them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reach {

struct ElfSection {
    std::string name;
    uint32_t type = 0;
    uint64_t flags = 0;
    uint64_t size = 0;
    bool allocated = false;
    bool in_group = false;  // a COMDAT copy (an inline or template instance)
    bool startup = false;   // run by the loader (constructors, destructors, kept sections)
};

struct ElfSymbol {
    std::string name;
    uint64_t value = 0;
    uint64_t size = 0;
    uint32_t section = 0;  // 0: undefined
    unsigned char type = 0;
    unsigned char bind = 0;
    bool defined() const;
    bool local() const;
};

struct ElfRelocation {
    uint32_t section = 0;  // the section it patches
    uint64_t offset = 0;
    uint32_t symbol = 0;
    uint32_t type = 0;
    int64_t addend = 0;
};

// A call the compiler inlined: the function it went into (by name, and by
// the section and offset its code begins at when the debug information
// gives them: section 0 when not) and the function inlined.
struct InlinedCall {
    std::string caller, callee;
    uint32_t section = 0;
    uint64_t address = 0;
};

struct ElfObject {
    std::vector<ElfSection> sections;
    std::vector<ElfSymbol> symbols;
    std::vector<ElfRelocation> relocations;
    // Calls the compiler inlined.
    std::vector<InlinedCall> inlined_calls;
};

// Reads the object at path; false with *error set when it is not a
// relocatable x86-64 ELF object or cannot be read.
bool read_elf_object(const std::string &path, ElfObject *object, std::string *error);

// Whether a relocation of this type is relative to the place it patches
// (its addend then stops short of the target by the field's length).
bool pc_relative(uint32_t type);

}  // namespace reach
