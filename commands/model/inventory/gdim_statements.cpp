// EVALUATE, REVALUATE, GCHANGE, GSEARCH and DRAG: their blocks, the checks
// of their operands, and their runs. This system has no evaluation, search
// or drag of generic dimensions behind these statements, so a run never
// passes for done: it names what is missing and sets the IF-error flag.
#include "commands/model/inventory/gdim_statements.h"

#include <climits>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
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

void gdim_evaluate_run(int) {
    missing("Evaluating generic dimensions is not available", kSeverityWarning);
}

void gdim_change_text(const char *text) { gchange_params().text = text; }

void gdim_change_e(void) { gchange_params().e = 1; }

void gdim_change_run(void) {
    missing("Changing generic dimensions through their evaluation is not available", kSeverityWarning);
}

void gdim_search_type(double type) { ranged(type, 1, 6, &gsearch_params().type); }

void gdim_search_m(double m) { ranged(m, 1, 15, &gsearch_params().m); }

void gdim_search_run(void) { missing("Searching generic dimensions is not available", kSeverityError); }

void gdim_drag_variable(int kind, const char *name) {
    (kind == 0 ? drag_params().text_variable : drag_params().number_variable) = text_upper(name);
}

void gdim_drag_run(int) { missing("Dragging generic dimensions is not available", kSeverityError); }
