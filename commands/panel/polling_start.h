// The interactive input that POLLING starts: its options become the
// rubber band, the pick mode, the key table, the focus control and the
// time-out of the wait, and the answer is delivered into the variables the
// statement named (the picked points, the typed text, the current point).
#pragma once

struct PollingParams;

// Rubber-band kinds of POLLING ("r=": the letters l r c h v u o give 1..6
// and 11; a number gives 10) as the bands (RubberBand) the window layer
// draws before the first pick and while the second pick of a two-pick
// kind waits; with the cursor switch ("3d") the line, box and circle bands
// show the working plane too.
int polling_first_band(int kind, int cursor_switch);
int polling_second_band(int kind, int cursor_switch);
// r, c and u take two picks.
bool polling_takes_two_picks(int kind);
// The pick mode of the wait: "h" pre-selects items (1), "l" snaps points
// (2), both 3.
int polling_pick_mode(int h, int l);

// Fills the key table of the graphics windows from the elements 1, 2, ...
// of a numeric array (at most 256, converted to integers; the rest of the
// table no key). A name that is no numeric variable leaves the table as it
// was and says so in an "(E) " line; 0 then, else 1.
int load_polling_variable(const char *name, int length);

// Starts the wait with the record (the prompt and hint are already shown).
// When the time-out's timer cannot start, the wait is answered at once from
// the pointer's present state.
void polling_start(const PollingParams &p);

// A panel control's answer text while the wait runs: goes into the string
// variable the wait named (os=); 0 when no wait runs or it named none.
int polling_store_answer_text(const char *text);
