// Probes of state no statement reports: the formula table's size, the
// plug-in command table, and the start-up tables.
#include "cmdlang/input/startup_tables_state.h"
#include "cmdlang/plugins/plugin_table_state.h"
#include "cmdlang/statements/formula_evaluator_state.h"
#include "cmdlang/testing/cmdlang_testing.h"

int formula_count(void) { return int(formulas().size()); }

const CustomCommandTable &cus_table() { return cus_command_table(); }

void cus_debug_listing_off() { cus_command_table().debug = 0; }

const StartupTables &startup_tables() { return g_startup_tables; }
