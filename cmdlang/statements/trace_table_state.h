// The trace table's entries and switch, for the table itself and its test
// support (the program reaches them only through trace_table.h).
#pragma once
#include <memory>
#include <string>

#include "cmdlang/variables/name_table.h"

struct TraceEntry {
    std::unique_ptr<TraceEntry> next;
    std::string name;
    std::string saved_source;
    int words[3] = {0, 0, 0};
    std::string before;
    std::string after;
};

struct TraceState {
    NameTable<TraceEntry> table;
    int trace_switch = 0;
};

TraceState &trace_state();
