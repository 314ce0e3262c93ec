// The creation family's start-up: the family grammar entry and the
// continuation tokens of its prompts.
#include "commands/creation/creation_attach.h"

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "commands/creation/annotations/annotation_tokens.h"
#include "commands/creation/creation_tokens.h"
#include "commands/creation/pipes/pipe_words.h"

// Hooks the creation parser into the main grammar and registers the continuation tokens of its
// prompts, so that a line typed at such a prompt reaches the same parser.
extern "C" void creation_attach(void) {
    static bool attached = false;
    statement_hooks().family_grammar[kFamilyCreation] = parse_creation_statement;
    // The parser entry above is stored again on each call, while the tokens are registered on the
    // first call only.
    if (attached) return;
    attached = true;
    for (int token = kCtLines; token <= kCtLast; ++token)
        main_grammar_register_prompt_token(token, kFamilyCreation);
    for (int token = kCtAnnotate; token <= kCtAnnotationLast; ++token)
        main_grammar_register_prompt_token(token, kFamilyCreation);
    main_grammar_register_prompt_token(kCtPipes, kFamilyCreation);
}
