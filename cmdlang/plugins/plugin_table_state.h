// The plug-in command table's record, for the table's own routines and the
// test support that inspects it (cmdlang/testing).
#pragma once

#include "cmdlang/plugins/plugin_table.h"

// The one table of the program (its first use still pending before LOAD).
CustomCommandTable &cus_command_table();
