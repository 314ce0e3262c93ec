// The command table's entries, for the table's own routines and the test
// support that reads them and clears the permission bits (cmdlang/testing).
#pragma once

#include "cmdlang/scanner/command_table.h"

// In table order, ended by an entry without a name.
extern CommandTableEntry g_command_table[kCommandCount + 1];
