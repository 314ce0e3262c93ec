// ONCHANGE: commands that run before or after a variable changes. A
// statement lists its variables, then gives the texts, which apply to all
// of them; the watches run only while they are switched on.
#pragma once

extern "C" {
// Empties the statement's list of variables.
void onchange_clear(void);
// Adds the variable as "$NAME" or "$NAME[i]" (upper case; index 0: the
// whole variable); at most 16 per statement, later ones are ignored.
void onchange_add_var(const char *name, int index);
// Stores text as the before (kind 0) or after (kind 1) text of every
// listed variable; an entry left without either text is deleted.
void onchange_set_text(int kind, const char *text);
// Switches the watches on (1) or off (0).
void onchange_enable(int flag);
// Prints every watch with its texts.
void onchange_list(void);
}

// The texts of the statement being read, applied together when it is
// complete (a statement refused half-way sets none).
void onchange_hold_text(int kind, const char *text);
void onchange_apply_held(void);
