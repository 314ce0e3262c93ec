// The display family's start-up: its grammar becomes the hook the main
// grammar hands display statements to, and the pictures of the display
// modes the redraw loop puts in place of a redraw.
#include "commands/display/display_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "commands/display/display_tokens.h"
#include "commands/display/picture_runs.h"
#include "graphics/display_hooks.h"

void display_attach(void) {
    statement_hooks().family_grammar[kFamilyDisplay] = parse_display_statement;
    display_hooks().display_mode_picture = display_mode_picture;
}
