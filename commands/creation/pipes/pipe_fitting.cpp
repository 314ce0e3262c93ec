// The fitting seam of pipe routes (commands/creation/pipes/pipe_fitting.h).
#include "commands/creation/pipes/pipe_fitting.h"

#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "kernel/state/flags.h"
#include "model/geometry/service_hooks.h"

// The static inside the function is built on the first call, so filling the entry at start-up does
// not depend on the order in which static objects are built.
PipeFittingHooks &pipe_fitting_hooks() {
    static PipeFittingHooks hooks;
    return hooks;
}

int creation_model_file_reference(void) {
    int (*file_grammar)(void) = statement_hooks().family_grammar[kFamilyFile];
    if (!file_grammar) {
        service_missing("model-file references");
        set_iferr(3);
        return 0;
    }
    primer_save(1);
    // The file grammar scans with the same lexer, so its state is copied here and put back after
    // the call, whether or not the reference was read.
    const LexState lexer = lex_state();
    cmd_set_pending_token(kModelFileReferenceToken);
    const int result = file_grammar();
    // The creation statement goes on where the reference ended.
    lex_state() = lexer;
    primer_save(0);
    // The grammar gives 0 for success, this function 1.
    return result == 0;
}

int pipe_fitting_place(const double insertion[3], const double direction[3], int alignment,
                       double route_point[3]) {
    if (pipe_fitting_hooks().place) return pipe_fitting_hooks().place(insertion, direction, alignment, route_point);
    service_missing("fittings along a pipe route");
    set_iferr(3);
    return 0;
}
