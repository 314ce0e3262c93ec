// The command language's entries in the kernel's hook table.
#include "cmdlang/interp_attach.h"

#include "cmdlang/aux_grammar.h"
#include "cmdlang/db_statement.h"
#include "cmdlang/file_control.h"
#include "cmdlang/input_levels.h"
#include "cmdlang/lexer_state.h"
#include "cmdlang/plugin_table.h"
#include "cmdlang/process_channels.h"
#include "cmdlang/value_reader.h"
#include "cmdlang/var_statements.h"
#include "cmdlang/variables_attach.h"
#include "cmdlang/working_plane.h"
#include "kernel/hooks.h"

// Connects the command language to the kernel by function pointers: three entries are set here in
// the kernel's own hook table, and each subsystem's attach routine then registers its own.
extern "C" void cmdlang_attach(void) {
    KernelHooks &k = kernel_hooks();
    k.enter_interrupt = cmd_enter_interrupt;
    k.skip_line = lex_skip_line;
    k.run_startup_file = cmd_run_startup_file;
    cmdlang_variables_attach();
    cmd_file_control_attach();
    cus_attach();
    aux_attach();
    value_reader_attach();
    var_statements_attach();
    // Reaches db_query_link_attach, which stores the database execute, write and read routines in
    // variable_hooks(), a different table from k.
    db_statement_attach();
    process_channels_attach();
    working_plane_attach();
}
