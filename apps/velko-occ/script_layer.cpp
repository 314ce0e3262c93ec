// Loading the scripting layer on first use: the loading entries of its
// hooks, and the exchange variables declared before it loads.
#include "apps/velko-occ/script_layer.h"


#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "apps/velko-occ/layer_module.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/files/listing/status_listing.h"
#include "graphics/display_hooks.h"
#include "gwin/input/input_state.h"
#include "kernel/messages/output.h"
#include "platform/user_folders.h"
#include "shell/core/kernel_port.h"

// Defined where the program is linked with the layer itself.
extern "C" void velko_scripting_layer_attach(void) __attribute__((weak));

namespace {

constexpr const char *kScriptingLayerFile = "libvelko_scripting.so";
constexpr const char *kScriptingLayerEntry = "velko_scripting_layer_attach";

enum State { kNotLoaded, kLoaded, kFailed };

struct LayerState {
    State state = kNotLoaded;
    std::string failure;
};

LayerState &layer() {
    static LayerState s;
    return s;
}

// The layer's attach entry from the shared object beside the program (or
// in its lib/velko folder); null with the failure kept.
void (*find_attach(std::string *failure))(void) {
    std::string path;
    // Global: the interpreter's own extension modules bind to the Python
    // library the layer brings.
    void *entry = layer_entry(kScriptingLayerFile, kScriptingLayerEntry, RTLD_NOW | RTLD_GLOBAL, &path, failure);
    return reinterpret_cast<void (*)(void)>(entry);
}

// KOLVAR and PYTHON load the layer, then go on as the layer's own entries
// (which the attach has put in their place).
void control_loading(const char *text) {
    if (script_layer_load() && statement_services().script_control != control_loading)
        statement_services().script_control(text);
}
int run_file_loading(const char *file) {
    if (!script_layer_load() || statement_services().script_run_file == run_file_loading) return 1;
    return statement_services().script_run_file(file);
}
// Without the layer there is no interpreter: no line runs as Python, no
// script is running, and the shell's console takes nothing.
int display_line_idle(const char *) { return 1; }
int no_interpreter() { return 0; }
int port_line_idle(const char *) { return 0; }
int port_file_idle(const char *, const char *, int) { return 0; }

}  // namespace

void script_layer_install() {
    if (velko_scripting_layer_attach) {
        layer().state = kLoaded;
        velko_scripting_layer_attach();
        return;
    }
    statement_services().script_control = control_loading;
    statement_services().script_run_file = run_file_loading;
    display_hooks().python_run_line = display_line_idle;
    gwin_input_hooks().script_running = no_interpreter;
    status_listing_hooks().python_state = no_interpreter;
    shell_kernel_port().python_run_line = port_line_idle;
    shell_kernel_port().python_state = no_interpreter;
    shell_kernel_port().run_python_file = port_file_idle;
}

int script_layer_load() {
    LayerState &s = layer();
    if (s.state == kNotLoaded) {
        void (*attach)(void) = find_attach(&s.failure);
        if (attach) {
            s.state = kLoaded;
            attach();
        } else {
            s.state = kFailed;
        }
    }
    if (s.state == kFailed) vel_printf("(E) The scripting layer is not available: %s\n", s.failure.c_str());
    return s.state == kLoaded ? 1 : 0;
}

void declare_script_exchange_vars() {
    const int level = 0;
    const double origin[3] = {0, 0, 0};
    int status = 0;
    for (const char *name : {"PY___V1___"}) var_set_num_at_level(name, int(std::strlen(name)), level, 0.0, &status);
    for (const char *name : {"PY___P1___", "PY___P2___"})
        var_set_pnt_at_level(name, int(std::strlen(name)), level, origin, &status);
    for (const char *name : {"PY___S1___", "PY___PNAME___", "PY___FETCH___"})
        var_set_str_at_level(name, int(std::strlen(name)), level, "", 0, &status);
    var_decl_num_array("PY___SIN___", 11, level, 128, &status);
}
