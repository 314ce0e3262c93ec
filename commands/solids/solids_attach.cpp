// The solids family's start-up: its grammar becomes the hook the main
// grammar hands solids statements to.
#include "commands/solids/solids_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "commands/solids/solid_tokens.h"

void solids_attach(void) { statement_hooks().family_grammar[kFamilySolids] = parse_solid_statement; }
