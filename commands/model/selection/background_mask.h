// The background worker (which items form the background and whether a
// redraw shows them) and the display mask that MASK sets: a flag, the name
// of the index whose items the mask holds, and the active state derived
// from both.
#pragma once

extern "C" {
// BACKGROUND: 1 exchanges BACKGROUND and FOREGROUND; 2 moves the partition
// items to the end of BACKGROUND (partitions off: message (13,13) and
// IF-error 3); 3 and 4 switch the drawing of the background by a whole
// redraw off and on. Returns 1 done, else 0 (IF-error 3).
int background_op(int code);

// Sets the mask of the display: the flag (0 off, 1 on) and the index name.
void mask_set_flag(int on);
void mask_set_name(const char *name);
// The mask is active while its flag is on and a name is stored; MASK
// derives this at the end of each statement.
void mask_update_active(void);
int mask_active(void);
}
