// Installs the GUI family's grammar and the window-title forwarder.
#include "commands/gui/gui_attach.h"

#include <string>

#include "cmdlang/grammar_support.h"
#include "cmdlang/statement_hooks.h"
#include "commands/gui/gui_grammar.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_start.h"
#include "gwin/shell_interface.h"

namespace {

// The graphics start's title becomes the main window's title line; an
// empty one, or one given before the shell is up, leaves the title the
// shell set at its own start.
void forward_title(const char *title) {
    if (title && *title && gwin_has_shell()) GIF2_set_title(title);
}

}  // namespace

void gui_attach(void) {
    static bool attached = false;
    if (attached) return;
    attached = true;
    statement_hooks().family_grammar[kFamilyGui] = parse_gui_statement;
    main_grammar_register_prompt_token(kGtHintAnswer, kFamilyGui);
    window_layer_hooks().set_title = forward_title;
}
