// The scripting layer's entry: the program loads the layer (with the
// Python library it links) as a shared object of its own when a script is
// first asked for, and this entry fills the hooks that lead to the
// interpreter host. Programs linked with the layer itself (the tests) call
// it at start-up.
#include "scripting/host.h"
#include "scripting/script_stops.h"
#include "scripting/scripting_attach.h"
#include "shell/core/kernel_port.h"

extern "C" void velko_scripting_layer_attach(void) {
    scripting_attach();
    // The shell offers typed lines to the console and runs ".py" actions
    // as script files.
    shell_kernel_port().python_run_line = python_run_line;
    shell_kernel_port().python_state = get_python_state;
    shell_kernel_port().run_python_file = python_run_file;
    // The window's break key stops a running script.
shell_kernel_port().interrupt_script = script_interrupt;
}
