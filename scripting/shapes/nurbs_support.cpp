// The shared parts of the Nurbs creating methods (nurbs_support.h).
#include "scripting/shapes/nurbs_support.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/creation/commit.h"
#include "commands/settings/single_statements.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"

namespace script {

// Both old values are read before the first setter runs, as the destructor has nothing else to go
// by.
AttributeScope::AttributeScope(const NurbsAttributes &a) {
    get_current_fragment(&layer_);
    get_current_pen_word(&pen_word_);
    if (a.layer > 0 && a.layer <= 256) set_current_fragment(&a.layer);
    if (a.pen > 0) set_current_pen_checked(a.pen);
    // The range check comes first, so a dash of 256 only prints its message and the current dash
    // stays.
    if (a.dash > 0 && check_range_message(a.dash, 0, 255)) set_current_dash(&a.dash);
    if (a.thick > 0) {
        if (a.thick > 255) cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        else set_current_thickness(&a.thick);
    }
}

// Set back even when no keyword was given, which also undoes a change made by a statement during
// the call.
AttributeScope::~AttributeScope() {
    set_current_fragment(&layer_);
    set_current_pen_word(&pen_word_);
}

NumberedPoints::NumberedPoints(const std::vector<Point> &points) : level_(var_push_level()) {
    var_mark_level_declared();
    for (size_t k = 0; k < points.size(); ++k) {
        // The names count from 1 while the vector counts from 0: points[0] becomes P1.
        const std::string name = "P" + std::to_string(k + 1);
        int status = 0;
        var_set_pnt_at_level(name.c_str(), int(name.size()), level_, points[k].v, &status);
        hst_set_pnt(name.c_str(), 0, points[k].v);
    }
}

NumberedPoints::~NumberedPoints() {
    // Levels a statement left open above it go first, then its own.
    while (var_get_creation_level() >= level_) {
        const int before = var_get_creation_level();
        if (var_pop_level() >= before) break;
    }
}

// A list of exactly 1024 passes. With 1025, what fills the message, as in "at most 1024 points,
// not 1025".
bool list_fits(size_t count, const char *what, const char *method) {
    if (count <= kCurveListMax) return true;
    vel_printf("(E) %s: at most %zu %s, not %zu\n", method, kCurveListMax, what, count);
    return false;
}

// The caller takes before ahead of the creation, as created_item tells a new item from an older
// one by it. The commit runs first, then the id is looked up.
PyObject *made(int before) {
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    return created_item(before);
}

}  // namespace script
