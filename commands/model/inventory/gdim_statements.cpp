// EVALUATE, REVALUATE, GCHANGE, GSEARCH and DRAG: their blocks, the checks
// of their operands, and their runs over the g-dimension commands of the
// item drawing.
#include "commands/model/inventory/gdim_statements.h"

#include <climits>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/redraw.h"
#include "kernel/text/int_operand.h"
#include "kernel/text/text_case.h"

namespace {

// An integer operand inside low..high stored into *target; otherwise the
// range message and *target unchanged.
void ranged(double value, int low, int high, int *target) {
    int v = 0;
    if (check_int_operand(value, low, high, &v)) *target = v;
}

void missing(const char *what, int severity) { cmd_report_line(what, severity, 0, 0, 1, 0); }

}  // namespace

GdimEvalParams &gdim_eval_params() {
    static GdimEvalParams params;
    return params;
}

GsearchParams &gsearch_params() {
    static GsearchParams params;
    return params;
}

DragParams &drag_params() {
    static DragParams params;
    return params;
}

GchangeParams &gchange_params() {
    static GchangeParams params;
    return params;
}

void gdim_statement_begin(int command) {
    if (command == CMD_EVALUATE) gdim_eval_params() = GdimEvalParams();
    if (command == CMD_GCHANGE) gchange_params() = GchangeParams();
    if (command == CMD_DRAG) drag_params() = DragParams();
}

void gdim_evaluate_flag(int n) {
    if (n >= 0 && n < 7) gdim_eval_params().flag[n] = 1;
}

void gdim_evaluate_m(double m) { ranged(m, 1, 15, &gdim_eval_params().m); }

void gdim_evaluate_name(const char *name) { gdim_eval_params().name = text_upper(name); }

void gdim_evaluate_run(int code) {
    int failures = 0;
    const int reported = gdim_report_items(code == 2 ? 1 : 0, &failures);
    if (code == 2) {
        redraw_screen(1);
    }
    if (reported == 0) missing("No generic dimension to evaluate", kSeverityWarning);
    if (failures > 0) cmd_set_iferr_failed();
}

void gdim_change_text(const char *text) { gchange_params().text = text; }

void gdim_change_e(void) { gchange_params().e = 1; }

void gdim_change_run(void) {
    const std::string &text = gchange_params().text;
    int status = 0;
    gdim_replace_text(text.data(), int(text.size()), &status);
    if (status != 0) {
        missing("The first item of the partition is not a generic dimension", kSeverityError);
        cmd_set_iferr_failed();
    }
}

void gdim_search_type(double type) { ranged(type, 1, 6, &gsearch_params().type); }

void gdim_search_m(double m) { ranged(m, 1, 15, &gsearch_params().m); }

void gdim_search_run(void) {
    int status = 0;
    gdim_partition_command(gsearch_params().type, gsearch_params().m, &status);
    if (status != 0) cmd_set_iferr_failed();
}

void gdim_drag_variable(int kind, const char *name) {
    (kind == 0 ? drag_params().text_variable : drag_params().number_variable) = text_upper(name);
}

// "r" drags at once, the statement's end once more. With a variable named,
// a key of the key table (-2) ends the drag and its code goes into it.
void gdim_drag_run(int) {
    const DragParams &p = drag_params();
    const bool watched = !p.text_variable.empty() || !p.number_variable.empty();
    int status = 0;
    const int code = gdim_drag_text(watched ? 1 : 0, &status);
    if (status != 0) {
        cmd_set_iferr_failed();
        return;
    }
    if (code != -2) return;
    if (!p.number_variable.empty() && hst_set_num(p.number_variable.c_str(), 0, code) != 0) cmd_set_iferr_failed();
    if (!p.text_variable.empty() && hst_set_str(p.text_variable.c_str(), 0, std::to_string(code).c_str()) != 0)
        cmd_set_iferr_failed();
}
