// The display family's start-up: its grammar becomes the hook the main
// grammar hands display statements to.
#include "commands/display/display_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "commands/display/display_tokens.h"

void display_attach(void) { statement_hooks().family_grammar[kFamilyDisplay] = parse_display_statement; }
