// The command-word step: the first word of a statement is offered to the
// alias table, then to the plug-in commands, then looked up in the command
// table by prefix; the permission check and the event hooks follow, and the
// command's blank-skipping mode holds for the rest of the statement.
#include "cmdlang/scanner/command_word.h"

#include <cstring>
#include <string>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/scanner/word_case.h"

namespace {

constexpr int kAliasNameMax = 64;

}  // namespace

extern "C" {

int alias_expand(const char *word, char *text) {
    // The first word of an alias text is not expanded again: that stops
    // alias loops.
    if (cmd_get_alias_flag()) return 0;
    const std::string name = std::string(word ? word : "").substr(0, kAliasNameMax);
    char buffer[133];
    const int length = hook_alias_text(name.c_str(), buffer, sizeof buffer);
    if (length < 1 || length > 131) return 0;
    cmd_set_alias_flag(1);
    classify_side_effect();
    std::memcpy(text, buffer, size_t(length));
    text[length] = 0;
    return 1;
}

int lex_command_word(const char *word) {
    const std::string upper = upper_copy(word);
    char alias[133];
    if (alias_expand(upper.c_str(), alias)) {
        // The present statement ends empty at this ";"; the alias text is
        // parsed as the next one.
        cmd_push_back_string(alias);
        return TK_SEMICOLON;
    }
    if (cus_call_command(upper.c_str())) return TK_NEWLINE;
    char full_name[32];
    int token = 0, blank_mode = 0, permissions = 0, index = -1;
    if (!cmd_table_lookup(upper.c_str(), full_name, &token, &blank_mode, &permissions, &index)) {
        cmd_set_blank_skipping(1);
        return 0;
    }
    // Whether a refusal applies depends on the level and the interrupt
    // state, not only on the word: such a command is classified afresh.
    if (permissions) classify_side_effect();
    if (cmd_check_permission(permissions, full_name)) return TK_NEWLINE;  // the rest has been discarded
    if (lex_get_hook_mode()) {
        classify_side_effect();
        int ran = hook_run_after(word);
        // When the after-hook ran it has pushed the word back already.
        if (!ran) ran = hook_run_before(full_name, word);
        if (ran) return TK_HOOKED;
        cmd_set_level_words(full_name, word);
    }
    hook_command_tick();
    classify_command_ticked();
    cmd_set_blank_skipping(blank_mode);
    return token;
}

}  // extern "C"
