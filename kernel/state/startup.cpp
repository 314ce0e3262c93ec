// Start-up switches and the kernel start.
#include "kernel/state/startup.h"

#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/random_numbers.h"
#include "kernel/state/settings.h"

// Turns settings into integer switches held in one shared record and runs the kernel's start in a
// fixed order. A value goes from vel_getenv through switch_from_value into g_switches, which the
// getters read; before kernel_read_switches runs they give the defaults of KernelSwitches.
// Text-only mode is kept apart in g_alpha and read when first asked for.
static KernelSwitches g_switches;
static int g_alpha = -1;  // -1 not read yet

KernelSwitches &kernel_switches() { return g_switches; }

// The rules differ in how much of the value they look at: "Yes" is off under kOnForYes, which
// wants the exact word, but on under kOnWhenY. Likewise "No" is on under kOnUnlessNo and off under
// kOnUnlessN.
int switch_from_value(const char *value, SwitchRule rule) {
    switch (rule) {
        case kOnForYes:
            return value && (std::strcmp(value, "YES") == 0 || std::strcmp(value, "yes") == 0);
        case kOnUnlessNo:
            return !(value && (std::strcmp(value, "NO") == 0 || std::strcmp(value, "no") == 0));
        case kOnUnlessN:
            return !(value && (value[0] == 'N' || value[0] == 'n'));
        case kOnWhenDefined:
            return value != nullptr;
        case kOnWhenY:
            return value && (value[0] == 'Y' || value[0] == 'y');
    }
    return 0;
}

int read_switch(const char *name, SwitchRule rule) {
    char *v = vel_getenv(name);
    int on = switch_from_value(v, rule);
    // Freed only after the rule has looked at the text; free accepts null, so an undefined setting
    // needs no branch.
    std::free(v);
    return on;
}

extern "C" {

void kernel_read_switches(void) {
    KernelSwitches &s = g_switches;
    s.patch5587 = read_switch("PATCH5587", kOnForYes);
    s.patch4034 = read_switch("PATCH4034", kOnUnlessN);
    s.patch4079 = read_switch("PATCH4079", kOnForYes);
    s.patch2744 = read_switch("PATCH2744", kOnWhenDefined);
    s.patch4473 = read_switch("PATCH4473", kOnUnlessNo);
    s.patch3331 = read_switch("PATCH3331", kOnUnlessNo);
    s.patch3502 = read_switch("PATCH3502", kOnUnlessNo);
    s.patch1515 = read_switch("PATCH1515", kOnWhenDefined);
    s.patch5379 = read_switch("PATCH5379", kOnWhenY);
    s.polling_sync = read_switch("POLLING_SYNC", kOnWhenY);
    s.export_ascii_ufo = read_switch("EXPORT_ASCII_UFO", kOnForYes);
    s.trace_macros = read_switch("TRACE_MACROS", kOnForYes);
    // Buffered unless the value begins with n or N.
    s.trace_buffered = read_switch("TRACE_MACROS_BUFFERED", kOnUnlessN);
}

void kernel_setup_step(void) { random_seed_from_clock(); }

void kernel_startup_init(const char *startup_file) {
    // The switches come first, so the hooks called at the end already find them set.
    kernel_read_switches();
    kernel_constants_compute();
    set_real_decimals(4);
    int status = 0;
    message_file_reopen(nullptr, &status);
    mf_enter_default_library();
    // The parts of files that an earlier run was killed while writing.
    velko::replacements_remove_stale(".");
    if (kernel_hooks().read_startup_configuration) kernel_hooks().read_startup_configuration();
    // The hook gets an empty name in place of null.
    if (kernel_hooks().run_startup_file) kernel_hooks().run_startup_file(startup_file ? startup_file : "");
}

int is_alpha_mode(void) {
    // A set_alpha_mode call made before the first question leaves g_alpha at 0 or 1, so the
    // setting is then not read at all.
    if (g_alpha < 0) g_alpha = read_switch("ALPHA_MODE", kOnWhenY);
    return g_alpha;
}

void set_alpha_mode(int on) { g_alpha = on ? 1 : 0; }

int trace_macros_on(void) { return g_switches.trace_macros; }
int trace_buffered(void) { return g_switches.trace_buffered; }
double patch1515_factor(void) { return g_switches.patch1515 ? 0.0001 : 1.0; }

}  // extern "C"
