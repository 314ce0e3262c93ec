// The kernel's start-up run mode (0 unless set).
#include "kernel/state/run_mode.h"

namespace {
int g_run_mode = 0;
}

extern "C" {
int get_run_mode(void) { return g_run_mode; }
void set_run_mode(int mode) { g_run_mode = mode; }
}
