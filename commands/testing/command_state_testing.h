// Test support for the command families: resets of the state the WINDOW
// worker, the keyboard readers, the cameo files, the settings records, the
// digitiser and the document keep between statements,
// and reads of what those statements set. The programs never link this.
#pragma once

// The p switch of viewport n (1..10; 0 outside) and whether some viewport
// uses p.
int viewport_p_switch(int n);
int some_viewport_uses_p(void);
// The WINDOW worker's p switches and remembered title forgotten.
void reset_window_worker_state(void);
// The keyboard readers back to their start values.
void keyboard_reader_reset();
// The cameo size in force (64 x 64 until one is set).
void cameo_size(int *width, int *height);
// Forgets the size and any open cameo view.
void cameo_reset();
// The run settings, the defaults block and the working values back to their
// start-up values, and the picks' snap mask and aperture with them.
void settings_records_startup();
// The count of changes the creation statements noted (creation_note_change,
// updstk).
int creation_change_count();
// The digitiser back to its start (empty set-up, unset registration, off),
// its tablet tables with it.
void digitiser_reset(void);
// The open document closed without being written.
void document_close();
