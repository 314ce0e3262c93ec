// Walking the variable tables: one cursor per kind, bucket 0 to 100 and
// newest first within a bucket, as the listings of variables show them.
#include <cstring>

#include "cmdlang/variables/variable_nodes.h"

namespace {

// The next node of the kind's walk, or null (status 1) at the end.
template <class V>
VarNode<V> *step(int *status) {
    VarNode<V> *node = var_table<V>().next();
    // Undefined points are passed over without ending the walk: of three nodes with the middle one
    // undefined, two are delivered before status 1. The test is compile-time because the other
    // kinds have no single defined flag.
    if constexpr (std::is_same_v<V, PntValue>)
        while (node && !node->value.defined) node = var_table<V>().next();
    *status = node ? 0 : 1;
    return node;
}

template <class V>
void next_array(char *name, int *name_length, int *count, int *level, int *status) {
    // At the end only the status is written; the outputs keep their old contents, so callers must
    // test it first.
    if (VarNode<V> *node = step<V>(status)) {
        table_text_out(node->name, name, name_length);
        *count = var_count(node->value);
        *level = node->level;
    }
}

}  // namespace

extern "C" {

// Rewinds the six cursors together, so starting one kind's walk anew also restarts a walk of
// another kind still in progress.
void var_rewind_all(void) {
    VariableStore &s = variable_store();
    s.num.rewind();
    s.str.rewind();
    s.pnt.rewind();
    s.num_array.rewind();
    s.str_array.rewind();
    s.pnt_array.rewind();
}

void var_next_num(char *name, int *name_length, double *value, int *level, int *status) {
    if (NumVarNode *node = step<double>(status)) {
        table_text_out(node->name, name, name_length);
        *value = node->value;
        *level = node->level;
    }
}

void var_next_str(char *name, int *name_length, char *text, int *text_length, int *level, int *status) {
    if (StrVarNode *node = step<StrValue>(status)) {
        table_text_out(node->name, name, name_length);
        // A query string yields its stored statement here, not the answer, which kepstr would
        // fetch.
        table_text_out(node->value.text, text, text_length);
        *level = node->level;
    }
}

void var_next_pnt(char *name, int *name_length, double point[3], int *level, int *status) {
    if (PntVarNode *node = step<PntValue>(status)) {
        table_text_out(node->name, name, name_length);
        // The step has already skipped undefined points, so these coordinates were really set.
        std::memcpy(point, node->value.point.data(), sizeof(double) * 3);
        *level = node->level;
    }
}

void var_next_num_array(char *name, int *name_length, int *count, int *level, int *status) {
    next_array<NumArrayValue>(name, name_length, count, level, status);
}

void var_next_str_array(char *name, int *name_length, int *count, int *level, int *status) {
    next_array<StrArrayValue>(name, name_length, count, level, status);
}

// The count includes undefined elements: five points with two defined give 5, so readers must
// still check each element's status.
void var_next_pnt_array(char *name, int *name_length, int *count, int *level, int *status) {
    next_array<PntArrayValue>(name, name_length, count, level, status);
}

}  // extern "C"
