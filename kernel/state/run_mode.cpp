// The kernel's start-up run mode (0 unless set).
#include "kernel/state/run_mode.h"
#include "kernel/state/run_mode_state.h"

int &run_mode_slot() {
    static int mode = 0;
    return mode;
}

extern "C" {
int get_run_mode(void) { return run_mode_slot(); }
}
