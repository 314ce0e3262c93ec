// Installs the panel family's grammar, its continuation tokens, the
// reading of PROMPT's answers and the function-key services.
#include "commands/panel/panel_attach.h"

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "gwin/menus/menu_layer.h"
#include "gwin/panels/control_ops.h"
#include "commands/panel/function_keys.h"
#include "commands/panel/menu_bar.h"
#include "commands/panel/panel_grammar.h"
#include "commands/panel/prompt_dialog_statement.h"

void panel_attach(void) {
    static bool attached = false;
    if (attached) return;
    attached = true;
    statement_hooks().family_grammar[kFamilyPanel] = parse_panel_statement;
    for (int token : {kPtNotifyLines, kPtMhintLines, kPtPollingLines})
        main_grammar_register_prompt_token(token, kFamilyPanel);
    // After the level of a PROMPT its answer is read into the variables.
    interp_hooks().deferred_action = prompt_answer_apply;
    StatementServices &s = statement_services();
    s.set_funkey = set_funkey;
    s.funkey_from_file = funkey_from_file;
    s.funkey_to_file = funkey_to_file;
    menu_bar_hooks().begin = menubar_begin;
    menu_bar_hooks().build = menubar_build;
    gwin_set_menubar_freeze(menubar_freeze);
}
