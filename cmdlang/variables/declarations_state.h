// The declaration item being read and the highest numbered variables
// declared, for the declaration statements and their test support (the
// program reaches them only through declarations.h).
#pragma once
#include <string>

struct PendingDeclaration {
    int kind = 0;
    std::string name;
    std::string second_name;
    int array_size = 0;
    bool delete_mode = false;
    bool range_mode = false;
    int range_end = 0;
    int highest[3] = {0, 0, 0};  // V, S, P
};

PendingDeclaration &pending_declaration();
