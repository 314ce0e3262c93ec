// The actions of the housekeeping grammar: the values that its statements
// keep until the statement end, and the run of each statement's worker.
#pragma once

#include "cmdlang/semantic_value.h"

// The command word was reduced (through mdl_command): the statement's
// values are reset.
void hk_begin(int command);
// ROLL: the angle; the axis points (first may be null: only the second
// axis point was given).
void hk_roll_angle(double angle);
void hk_roll_points(const SemanticValue *first, const SemanticValue *second);
// STRETCH: the factor of an axis (0 x, 1 y, 2 z).
void hk_stretch_factor(int axis, double factor);
// NIB: the value; outside 0..255 "parameter out of range" and the statement
// runs nothing.
void hk_nib(double value);
// BACKGROUND: the worker code (1 reverse, 2 partition, 3 off, 4 on).
void hk_background(int code);
// SPLIT: the word erase.
void hk_split_erase(void);
// MASK: on/off and the index name (the word used is registered again, so
// that elements may follow).
void hk_mask_flag(int on);
void hk_mask_name(const char *name);
// EXPAND: the word restore; the text variable that is named (index: an
// array element's index, minus n for a register S<n>, else 0).
void hk_expand_restore(void);
void hk_expand_target(const char *name, int index);
// A register S<n> that came as one word ("S1"): 1 stored, 0 when the word
// is no register.
int hk_expand_register(const char *word);
// The values EXPAND stored last.
struct ExpandParams {
    char target[133] = {};
    int target_index = 0;
    int restore = 0;
};
const ExpandParams &expand_params();
// The statement end: the worker of the statement runs.
void mdl_run_housekeeping(void);
