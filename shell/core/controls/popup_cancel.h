// Whether a run-time popup menu is up, and cancelling it for the kernel.
// The flag is set while the popup shows and stays set when it closes
// without a choice; a choice clears it. The next button press on a
// graphics window then tells the kernel the popup was cancelled, so that
// a command waiting for the choice goes on.
#pragma once

void shell_set_popup_shown(int shown);
int shell_popup_shown(void);
// With the flag set: clears it, posts the event WT 3 with every other
// number 0 and an empty text, runs a line of one newline; 1. Otherwise 0,
// nothing posted or run.
int shell_cancel_popup(void);
