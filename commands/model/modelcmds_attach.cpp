// The model family's start-up: the family grammar entry.
#include "commands/model/modelcmds_attach.h"

#include "cmdlang/statement_hooks.h"
#include "commands/model/model_tokens.h"

extern "C" void modelcmds_attach(void) { statement_hooks().family_grammar[kFamilyModel] = prs_model_grammar; }
