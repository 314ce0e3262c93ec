// STACK, UNDO, REDO and BOOKMARK: the workspace chosen and the undo
// bookmarks of the active workspace driven from the file statements.
#pragma once

extern "C" {
// Activates stack n, creating it when it does not exist; above 16 or below 0:
// "(E) Invalid stack id.".
void stack_select(int n);
// The skip list of UNDO skip= (257 entries, -999 empty).
void undo_reset_skip(void);
// Appends a..b (each checked 0..256) while the list has room; b below a
// adds nothing.
void undo_skip_add(int a, int b);
// The list becomes the active stack's excluded layers.
void undo_skip_commit(void);
void undo_once(void);
void undo_steps(int n);
void undo_enable(int on);
void undo_indices_on(void);
void undo_indices_off(void);
void undo_pause(int pause);
void redo_once(void);
void redo_steps(int n);
void bookmark_set(void);
}

