// Installs the panel family's grammar and the function-key services.
#include "commands/panel/panel_attach.h"

#include "cmdlang/statement_hooks.h"
#include "cmdlang/statement_services.h"
#include "gwin/menus/menu_layer.h"
#include "commands/panel/function_keys.h"
#include "commands/panel/menu_bar.h"
#include "commands/panel/panel_grammar.h"

void panel_attach(void) {
    static bool attached = false;
    if (attached) return;
    attached = true;
    statement_hooks().family_grammar[kFamilyPanel] = parse_panel_statement;
    StatementServices &s = statement_services();
    s.set_funkey = set_funkey;
    s.funkey_from_file = funkey_from_file;
    s.funkey_to_file = funkey_to_file;
    menu_bar_hooks().begin = menubar_begin;
    menu_bar_hooks().build = menubar_build;
}
