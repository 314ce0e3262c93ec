// Undo by bookmark files. Each workspace keeps its own undo state: the
// active, paused and restore-indices switches, whether it changed since its
// last bookmark, and a table of at most MAX_UNDO_LEVELS bookmarks (16 when
// the setting is missing) with the position of the one that stands for the
// current state. A bookmark is the workspace's model written as a model
// file "u-bkmrk-<stack - 1>-<bookmark id>-<process id>.mod": the items of
// the chain except the parked ones (BUFFER) and those on layers of the
// excluded-layer table, which undo leaves alone. Stepping back or forward
// deletes those items and reads the bookmark's items in their place, with
// their ids, index orders and the partition switch of that moment. An item
// left alone that the bookmark holds too (parked, or its layer excluded,
// after the bookmark was written) stays as it is: the bookmark's copy is
// not entered, for an id names one item. Each bookmark keeps the excluded-
// layer table it was written under, and a step also leaves alone the items
// on layers excluded when the bookmark it restores or the one it leaves was
// written: neither holds them, so deleting them would lose them for good.
//
// The files lie in a folder of their own, made for the process (mode 0700)
// inside the folder of the setting TEMP (else the temporary folder), and
// each file is created exclusively (mode 0600), so that no other user can
// put or read anything under the predictable names.
//
// The model files themselves are written and read by the file layer through
// the hooks bookmark_write and bookmark_read of the item store; without
// them every bookmark fails with message (16, 207).
//
// Settings, read by the first activation: MAX_UNDO_LEVELS, UNDO_AUTOBOOKMARK
// (a bookmark after every noted change), UNDO_FORCE_BOOKMARK (bookmarks also
// of an unchanged workspace), TEMP, UNDO_DEBUG (reports a paused undo).
// Switches count as on when their value begins with y or Y.
#pragma once
#include <string>

extern "C" {
// Switches undo on (flag non-zero) or off for the active workspace. On
// empties its bookmark table and bookmarks the current state; 0 (undo left
// off) when that bookmark cannot be written. Off removes its bookmark files.
int undo_activate(int flag);
// Pauses (1) or resumes (0) undo of the active workspace: while paused no
// bookmark is written and undo and redo do nothing.
void undo_set_paused(int flag);
// Sets whether a restored bookmark brings back the named indexes (on at
// start-up); off, the restored items belong to no named index.
void undo_set_indices(int flag);
// Takes 257 layer numbers (1-based, -999 empty) as the excluded-layer table
// (each stored minus 1): undo writes and deletes no item on those layers.
void undo_skip_set(const int list[257]);
// Notes that the active workspace changed (ignored while undo is off or
// paused): a redo no longer applies, and with UNDO_AUTOBOOKMARK a bookmark
// is written at once.
void undo_note_change(int kind);
// Writes a bookmark of the active workspace now and makes it the newest
// (later bookmarks are dropped, and the oldest when the table is full). No
// bookmark while paused ("(W) undo is paused." with UNDO_DEBUG), nor when
// the workspace has not changed since its last bookmark (unless
// UNDO_FORCE_BOOKMARK). With undo off: "(E) undo is not active." when
// report is set. 1 when a bookmark was written.
int undo_bookmark_write(int report);
// Steps back one bookmark (a changed workspace is bookmarked first, so that
// redo can come back to it): "(E) undo is not active." when off; nothing
// (and "(W) undo is paused." with UNDO_DEBUG) while paused; "(W) no further
// undo is possible." and IfErrorFlag 1 at the oldest bookmark. 1 when a
// bookmark was restored.
int undo_step(void);
// Up to n steps back, ending at the first that cannot be made.
int undo_steps_run(int n);
// Steps forward one bookmark; "(W) no redo is possible." and IfErrorFlag 1
// at the newest; the other messages as undo_step.
int redo_step(void);
int redo_steps_run(int n);
// Removes every bookmark file of every workspace and the folder, and
// forgets the settings (the program's end, and tests).
void undo_reset_all(void);
}
