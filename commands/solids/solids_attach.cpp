// The solids family's start-up: its grammar becomes the hook the main
// grammar hands solids statements to, and the depth order of surface items
// fills the plug-in interface's item-projection slot.
#include "commands/solids/solids_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "commands/solids/solid_tokens.h"
#include "commands/solids/surfaces_depth_sort.h"

void solids_attach(void) {
    statement_hooks().family_grammar[kFamilySolids] = parse_solid_statement;
    attach_surfaces_depth_sort();
}
