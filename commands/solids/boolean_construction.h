// Solids from model items, and BOOLEAN's evaluation of an expression of
// layers and operators into one solid.
#pragma once
#include <cstdint>
#include <vector>

struct ItemRecord;

extern "C" {
// One solid instance from one item: a pipe (4), conical pipe (5, 6),
// dished end (7), bend (8), irregular solid (13), solid instance (14) or
// extruded solid (2). *nothing 1 (and no instance) for a straight pipe
// whose ends coincide; *err 1 on any failure (other types included).
void boecon(ItemRecord *const *item, int32_t n1, int32_t n2, int32_t whole, int32_t *id,
            int32_t *nothing, int32_t *err);
}

// The operation list of the token list of SolidParams: brackets (-1, -2),
// operators (-2 - op), item handles (positive), modifiers (-10, -11 v,
// -12 v); the items of one layer operand become a bracketed union. false
// with nothing built only when the list cannot be had; a bad token ends
// the list early (no closing bracket), which the loop then refuses.
bool boolean_list_build(std::vector<int32_t> *list);

// Evaluates the list bracket by bracket and writes the result to the
// solid file (with result_item the source items are replaced by one
// instance item). 1 done; 0 with nothing written (after the callees'
// messages, or "Bad boolean equation derived").
int boolean_operations_loop(std::vector<int32_t> &list, const char *name, int length, int result_item);

extern "C" {
// The final action of BOOLEAN (also the scripting layer's, after its reset
// and setters): "Syntax error" without a solid file or an expression;
// otherwise the list is built and evaluated, IF-error 1 on failure, the
// success line on success.
void solid_boolean(void);
}
