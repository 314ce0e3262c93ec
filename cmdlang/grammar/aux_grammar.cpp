// The auxiliary grammar's entry, its stored results and its hand-off of
// starred points.
#include "cmdlang/grammar/aux_grammar.h"

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Collects what an auxiliary statement asks for in one static result, which the aux_ functions
// fill and callers read through aux_result. Points are not stored there but handed straight to a
// hook.
AuxStatementResult &result() {
    static AuxStatementResult r;
    return r;
}

}  // namespace

AuxHooks &aux_hooks() {
    static AuxHooks h;
    return h;
}

const AuxStatementResult &aux_result() { return result(); }

void aux_save_number(int number) {
    result().save_number = number;
    // The flag tells a given number 0 from no number at all.
    result().save_number_given = 1;
}

void aux_save_file(const char *text) { text_copy_cut(result().save_file, text, sizeof result().save_file); }

void aux_search_setting(int number) {
    // A number that fails the check leaves the earlier setting in place.
    if (check_range_message(number, 1, 10)) result().search_setting = number;
}

void aux_search_pair(int first, int second) {
    result().search_pair[0] = first;
    result().search_pair[1] = second;
    result().search_pair_given = 1;
}

void aux_construction_point(const double point[3]) {
    if (aux_hooks().construction_point) {
        aux_hooks().construction_point(7, point);
        return;
    }
    vel_printf("(E) Item construction is not available\n");
    set_iferr(3);
}

extern "C" {

int parse_aux_statement(void) { return main_grammar_parse_aux(); }

// Assigning a fresh result drops the given flags together with the values.
void aux_reset(void) { result() = AuxStatementResult{}; }


}  // extern "C"
