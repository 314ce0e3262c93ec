// PROMPT's record, its dialog and the deferred reading of its answer.
#include "commands/panel/prompt_dialog_statement.h"

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/statements/prompt_statement.h"
#include "gwin/shell_interface.h"
#include "kernel/state/flags.h"

namespace {
constexpr size_t kTextMax = 131;

// The command language's target kinds of the read forms 1..4.
int target_kind(int form) {
    switch (form) {
        case 1: return 2;  // point
        case 2: return 1;  // number
        case 4: return 4;  // the rest of the line
        default: return 3; // one item as typed
    }
}
}  // namespace

PromptParams &prompt_params() {
    static PromptParams p;
    return p;
}

void prompt_params_reset(void) {
    prompt_params() = PromptParams();
    prompt_begin();
}

void prompt_params_set_text(int mode, const char *text) {
    PromptParams &p = prompt_params();
    if (mode == 1 || mode == 2) {
        (mode == 1 ? p.default_text : p.prompt) = std::string(text).substr(0, kTextMax);
        p.mode = mode;
        return;
    }
    if (p.mode == 0) return;
    std::string &field = p.mode == 1 ? p.default_text : p.prompt;
    field = (field + " " + text).substr(0, kTextMax);
}

int prompt_params_add_answer(const char *name, int index, int form) {
    return prompt_add_target(name, index, target_kind(form));
}

int prompt_apply(void) {
    PromptParams &p = prompt_params();
    std::string answer;
    const int got = gwin_shell().prompt_dialog("", p.prompt, p.default_text, &answer);
    if (got == kCannotAsk) {
        // No dialog to show: the question waits on the command line and
        // the typed line answers it.
        return prompt_ask(p.prompt.c_str()) ? 999 : 0;
    }
    p.ok = got == 1;
    set_ifyes(p.ok ? 1 : 0);
    p.prompt = answer.substr(0, kTextMax);
    p.pending = 1;
    cmd_set_request_pending();
    input_state().prompt_shown = 1;
    cmd_set_deferred_action(1);
    return 999;
}

void prompt_answer_apply(void) {
    PromptParams &p = prompt_params();
    if (!p.pending) return;
    p.pending = 0;
    if (p.ok) prompt_answer(p.prompt.c_str());
    cmd_clear_prompt_shown();
    input_state().request_pending = 0;
    cmd_execute_text("\n", kLevelKeyboard);  // the loop goes on in the suspended level
}
