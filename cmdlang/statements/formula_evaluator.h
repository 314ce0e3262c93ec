// The formula evaluator: the texts of the parameter table read as named
// arithmetic formulas that may refer to one another. A table of formulas is
// built from the parameter table, evaluated in passes until no further
// formula gets a value, read by name and freed again. The calculator is a
// small one of its own: numbers, + - * / and ** with parentheses, thirteen
// functions (angles in degrees) and the names of other formulas.
#pragma once

#include <string>

extern "C" {
// Frees any previous table, loads every name and text of the parameter
// table in its walking order, and runs the passes. Returns the number of
// formulas left without a value.
int formula_evaluate_all(void);
// The value of the formula of that name (normalised before the look-up):
// status 0 with its value once it has one, else value -1.0 and status 1.
void formula_value(const char *name, int name_length, double *value, int *status);
// Frees the table.
void formula_free(void);
// Replaces the formula of an entry of that name (and, when flag is not 0,
// its value and evaluated flag), or appends a new entry. 0 and the message
// "(formula) Not enought memory !" when the table cannot grow, else 1.
int formula_add(const char *name, const char *formula, double value, int flag);
}

// Keeps "(", ")", "*", "+", "-", ".", "/", "=", digits and letters (lower
// case turned into capitals) and drops every other character.
std::string formula_normalize(const std::string &text);
// Wraps both operands of every "**" in parentheses, left to right:
// 2*3**2 becomes 2*(3**2).
std::string formula_expand_power(const std::string &text);
// Gives "*" and "/" precedence over "+" and "-" for the left-to-right
// calculator: 1-2*3+4 becomes 1+(-2*3+(4)).
std::string formula_group_sums(const std::string &text);
// One formula text (already normalised) through power expansion, grouping
// and calculation against the current table; false when it cannot be
// computed (an unknown name, a formula without value, an unusable sign).
bool formula_compute(const std::string &text, double *value);
