// The start-up tables' record, for the start that fills it and the test
// support that reads it back (cmdlang/testing).
#pragma once

#include "cmdlang/input/startup_tables.h"

// Filled by startup_tables_init.
extern StartupTables g_startup_tables;
