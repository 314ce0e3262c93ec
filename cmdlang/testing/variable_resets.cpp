// The variables and the tables beside them as the program starts.
#include "cmdlang/statements/parameter_table.h"
#include "cmdlang/statements/trace_table_state.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/text/caret_switch.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/alias_table_state.h"
#include "cmdlang/variables/declarations_state.h"
#include "cmdlang/variables/number_tables_state.h"
#include "cmdlang/variables/query_strings.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/variables/variable_nodes.h"

void cmdlang_variables_reset(void) {
    var_store_reset();
    alias_table_reset();
    trace_table_reset();
    param_clear();
    number_tables_reset();
    query_switch_set(0);
    decl_reset();
    text_expand_forget_switch();
    minmax_reset();
}

void var_store_reset(void) {
    VariableStore &s = variable_store();
    s.num.clear();
    s.str.clear();
    s.pnt.clear();
    s.num_array.clear();
    s.str_array.clear();
    s.pnt_array.clear();
    var_clear_restore_stacks();
    s.level = 1;
    s.declared.clear();
}

void alias_table_reset(void) { alias_entries().clear(); }

void number_tables_reset(void) {
    NumberTables &t = number_tables();
    t.a.reset();
    t.b.reset();
    t.c.reset();
}

int number_highest_a(void) { return number_tables().a.highest_key; }

void decl_reset(void) { pending_declaration() = PendingDeclaration{}; }

void text_expand_forget_switch(void) { caret_patch_switch() = -1; }

void trace_table_reset(void) {
    trace_state().table.clear();
    trace_state().trace_switch = 0;
}
