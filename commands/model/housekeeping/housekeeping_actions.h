// The actions of the housekeeping grammar: the values that its statements
// keep until the statement end, and the run of each statement's worker.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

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
// ORDER: the order sub-code (0 alone, 1 partition, 2 background, 3 on,
// 4 off), run through the measurement worker's code 6.
void hk_order(int sub_code);
// EXAMINE: one file name as read (empty: none was given); it is completed
// with ".mod" when it has no extension and examined at once.
void hk_examine(const char *name);
// NODE: registers its option words pn and t.
void hk_node_words(void);
// NODE's elements, each running the node routine at once: ? (show), pn
// (nearest node), a number variable (right after pn: the node's number is
// stored into it; elsewhere a name, which goes to the reference point), a
// point variable (P<n> written with digits is refused: 0 returned), a node
// number (P(n), P[n]; 0 for P0, other names and array elements), and the
// current point stored into P<n> (t n) or a point variable (t name).
void hk_node_show(void);
void hk_node_nearest(void);
void hk_node_number_variable(const char *name);
int hk_node_name(const char *name);
void hk_node_goto(int node);
void hk_node_goto_number(double node);
// word: the option token of t used (registered again for a later element).
void hk_node_store_register(double number, int word);
void hk_node_store_point(const char *name, int word);
// The statement end: the worker of the statement runs.
void mdl_run_housekeeping(void);
