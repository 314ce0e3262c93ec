// The command language's entries in the kernel's hook table.
#include "cmdlang/input/interp_attach.h"

#include "cmdlang/io/db_statement.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/io/process_channels.h"
#include "cmdlang/families/value_reader.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/variables/variables_attach.h"
#include "cmdlang/coordinates/working_plane.h"
#include "kernel/state/hooks.h"

extern "C" void cmdlang_attach(void) {
    KernelHooks &k = kernel_hooks();
    k.enter_interrupt = cmd_enter_interrupt;
    k.skip_line = lex_skip_line;
    k.run_startup_file = cmd_run_startup_file;
    cmdlang_variables_attach();
    cmd_file_control_attach();
    value_reader_attach();
    var_statements_attach();
    db_statement_attach();
    process_channels_attach();
    working_plane_attach();
}
