// Where the run mode get_run_mode reports is kept, for the kernel's test
// support (kernel/testing/kernel_testing.h), which sets it.
#pragma once

int &run_mode_slot();
