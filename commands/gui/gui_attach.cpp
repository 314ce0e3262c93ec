// Installs the GUI family's grammar, the window-title forwarder, the
// folder, alias and catalogue workers behind PATH, LIBRARY, ALIAS and
// CATALOG, the keyboard line reader of the column editor, and the drawing
// of the text document with every page refresh.
#include "commands/gui/gui_attach.h"

#include <cstring>
#include <string>

#include "cmdlang/statements/column_editor.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "commands/gui/document/document_services.h"
#include "commands/gui/folder_workers.h"
#include "commands/gui/gui_grammar.h"
#include "commands/gui/keyboard_readers.h"
#include "commands/gui/viewport_worker.h"
#include "graphics/display_hooks.h"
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

// PATH hands its text with an end mark; the worker takes a length.
int path_from_statement(const char *list, int query) {
    return path_worker(list, list ? int(std::strlen(list)) : 0, query);
}

}  // namespace

void gui_attach(void) {
    static bool attached = false;
    if (attached) return;
    attached = true;
    statement_hooks().family_grammar[kFamilyGui] = parse_gui_statement;
    main_grammar_register_prompt_token(kGtHintAnswer, kFamilyGui);
    main_grammar_register_prompt_token(kGtPutAnswer, kFamilyGui);
    main_grammar_register_prompt_token(kGtPositionAnswer, kFamilyGui);
    window_layer_hooks().set_title = forward_title;
    StatementServices &services = statement_services();
    services.search_path_set = path_from_statement;
    services.library_set = library_worker;
    services.alias_show = alias_worker;
    services.catalog_list = catalog_worker;
    services.forget_window_title = forget_window_title;
    column_edit_hooks().read_edit_line = read_keyboard_edit_line;
    display_hooks().draw_document = draw_document;
}
