// The file family's start-up: the family grammar entry and the recovery
// copy written when the program fails.
#include "commands/files/files_attach.h"

#include "cmdlang/statement_hooks.h"
#include "commands/files/file_tokens.h"
#include "commands/files/save_actions.h"
#include "kernel/signal_handler.h"

extern "C" void files_attach(void) {
    statement_hooks().family_grammar[kFamilyFile] = prs_file_grammar;
    if (!signal_hooks().save_model_at_abort)
        signal_hooks().save_model_at_abort = [] { recovery_save_write(); };
}
