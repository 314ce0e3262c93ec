// The alias table's entries, for the table itself and its test support
// (the interpreter reaches it only through alias_table.h).
#pragma once
#include <memory>
#include <string>

#include "cmdlang/variables/name_table.h"

struct AliasEntry {
    std::unique_ptr<AliasEntry> next;
    std::string name;
    std::string text;
};

NameTable<AliasEntry> &alias_entries();
