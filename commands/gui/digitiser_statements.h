// The digitiser statements of the GUI family: DIGITIZE, PRESERVE, MOUNT,
// PAD, REMOVE, BUTTON and POSITION, which name their files and hand them
// to the digitiser workers of the file commands
// (commands/files/digitiser/). POSITION calibrates a tablet area: typed at
// the keyboard as a dialogue whose answers come as the next typed lines, in
// a command file from the lines that follow it ("i": in the dialogue's
// order).
#pragma once

// on_off +1 on, -1 off, 0 load name (again: "r", registered anew).
void gst_digitize(int on_off, const char *name, int again);
void gst_preserve(const char *name);
void gst_mount(const char *name);
// kind 0 a set-up file, 1 a key file ("t="); an empty name: interactive.
void gst_pad(int kind, const char *name);
// kind 0 one table, 1 one area, 2 everything.
void gst_remove(int kind);
// The words after BUTTON, taken as one text.
void gst_button(const char *words);

// POSITION: 1 when the statement's dialogue takes its answers as typed
// lines (at the keyboard).
int gst_position_wants_dialogue(void);
void gst_position_start(int interactive);
// One answer line of the dialogue.
void gst_position_answer(const char *line);
