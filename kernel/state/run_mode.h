// RunMode: the kernel's start-up run mode. In run mode 1 the keyboard
// readers do not wait for the terminal: a line is "END" and an answer a
// blank, so a read in that mode can never hang the start-up. Nothing in the
// program sets it yet (it stays 0); the kernel's test support does.
#pragma once

extern "C" {
int get_run_mode(void);
}
