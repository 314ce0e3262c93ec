// The I/O statements' validity flag and TABULATE's column stops, for the
// statements and their test support (the program reaches them only through
// io_statements.h).
#pragma once
#include <vector>

struct TabEntry {
    int column;
    int alignment;  // the executor's code: 0 left, 1 number point, 2 right, 3 centred
    int in_group;
};

struct StatementState {
    bool runnable = true;
    int tab_switch = 0;
    int tab_channel = 0;
    int tab_target = 0;  // 0: no unit chosen
    int tab_mark = 0;
    std::vector<TabEntry> tab_entries;
};

StatementState &io_statement_state();
