// The file family's start-up: the family grammar entry with its
// description-answer token, the recovery copy checked after every command,
// and the plot output of DUMP.
#include "commands/files/files_attach.h"

#include "cmdlang/grammar_support.h"
#include "cmdlang/statement_hooks.h"
#include "commands/files/file_tokens.h"
#include "commands/files/plot_output.h"
#include "commands/files/recovery_copy.h"

extern "C" void files_attach(void) {
    statement_hooks().family_grammar[kFamilyFile] = prs_file_grammar;
    // The typed lines of SAVE's description come back to this family.
    main_grammar_register_prompt_token(kFtDescriptionAnswer, kFamilyFile);
    // The recovery copy is written between commands only: a model written
    // from a fatal-signal handler may be half-changed and would replace the
    // last good copy.
    recovery_copy_attach();
    // DUMP's plot output opens and closes behind the display pipeline's entry.
    plot_output_attach();
}
