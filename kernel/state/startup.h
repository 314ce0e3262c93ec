// Start-up of the kernel: the compatibility switches and start-up settings,
// read once from the settings store, and kernel_startup_init.
#pragma once

// How a setting's value turns a switch on.
enum SwitchRule {
    kOnForYes,        // on only for exactly "YES" or "yes"
    kOnUnlessNo,      // on unless exactly "NO" or "no" (also on when unset)
    kOnUnlessN,       // on unless the value begins with "N" or "n" (also on when unset)
    kOnWhenDefined,   // on when the setting is defined at all
    kOnWhenY,         // on when the value begins with "Y" or "y"
};

// The rule applied to a value; value null means the setting is not defined.
int switch_from_value(const char *value, SwitchRule rule);
// The rule applied to a setting of the store.
int read_switch(const char *name, SwitchRule rule);

// The switches as read at start-up.
struct KernelSwitches {
    int patch5587 = 0;
    int patch4034 = 1;
    int patch4079 = 0;
    int patch2744 = 0;
    int patch4473 = 1;
    int patch3331 = 1;
    int patch3502 = 1;
    int patch1515 = 0;
    int patch5379 = 0;
    int polling_sync = 0;
    int export_ascii_ufo = 0;
    int trace_macros = 0;
    int trace_buffered = 1;
};

KernelSwitches &kernel_switches();

extern "C" {
// The kernel's own set-up, run by the interpreter start right after the
// start-up tables: RAND's generator is seeded with the clock.
void kernel_setup_step(void);
// Start-up of the command and model layer: reads the switches, opens the
// message file, enters the default library folder of the settings and runs
// the start-up steps of the layers above through their
// hooks, ending with the start-up command file (empty name: none).
void kernel_startup_init(const char *startup_file);
// Reads every switch of KernelSwitches from the settings store.
void kernel_read_switches(void);

// 1 when the text-only mode is asked for (-alpha, or ALPHA_MODE beginning with
// y or Y); the setting is read once.
int is_alpha_mode(void);
void set_alpha_mode(int on);

int trace_macros_on(void);
int trace_buffered(void);
// 0.0001 when PATCH1515 is set, else 1.0.
double patch1515_factor(void);
}
