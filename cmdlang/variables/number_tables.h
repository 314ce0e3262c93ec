// The number tables: keys that are ints, each with a sequence number that
// is handed out anew on every add. Table A serves the numbered lights and
// table B the numbered materials of the display pipeline, which use the
// sequence number as the slot of the light or material; table C has no
// adder and is walked by the exports inilig and nexlig.
#pragma once

extern "C" {
// Enters the key (or finds it) and gives it a new sequence number.
void number_add_a(int key, int *sequence, int *status);
void number_add_b(int key, int *sequence, int *status);
// The key's sequence number; status 1 when the key is not entered (at once
// for a key above the highest key ever added).
void number_get_a(int key, int *sequence, int *status);
void number_get_b(int key, int *sequence, int *status);
// Removes the key; status 0 when removed, 1 otherwise.
void number_delete_a(int key, int *status);
void number_delete_b(int key, int *status);
// Exports: rewind the walk of table C; the next key of table C with status
// 0, or status 1 at the end.
void inilig(void);
void nexlig(int *value, int *status);
}
