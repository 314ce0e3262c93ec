// The model family's start-up: the family grammar entry and the prompt
// tokens of its dialogue.
#include "commands/model/modelcmds_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/grammar/grammar_support.h"
#include "commands/model/details/details_commands.h"
#include "commands/model/model_tokens.h"

extern "C" void modelcmds_attach(void) {
    statement_hooks().family_grammar[kFamilyModel] = prs_model_grammar;
    // The lines typed at the prompts of the DETAILS dialogue.
    main_grammar_register_prompt_token(kDtFileLine, kFamilyModel);
    main_grammar_register_prompt_token(kDtGroupLine, kFamilyModel);
}
