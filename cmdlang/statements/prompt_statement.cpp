// The "?" statement and its answers: the question shown as a text request
// of the input levels, each answer item run as an answer statement on an
// input level of its own, and the values stored into the named targets.
#include "cmdlang/statements/prompt_statement.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/families/ask_list.h"
#include "cmdlang/command_files/command_files.h"
#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

constexpr int kMaxTargets = 16;

struct Target {
    std::string name;
    int kind = 0;
    int index = 0;
};

struct PromptState {
    std::vector<Target> targets;
    bool yes_no = false;
    bool too_many = false;  // a target beyond the list's room was named
};

struct AnswerSlot {
    int status = 1;
    double number = 0;
    double point[3] = {0, 0, 0};
    std::string text;
};

PromptState g_prompt;
AnswerSlot g_answer;

void answer_number_hook(int given, double value) { answer_set_number(value, given); }
void answer_text_hook(int given, const char *text) { answer_set_text(text, given); }

}  // namespace

// Takes the next item off the front of the line: blanks and tabs dropped,
// up to the first comma outside brackets and quotes, which goes with it (a
// point answer "(1,2,3)" stays one item).
std::string prompt_take_item(std::string &line) {
    std::string item;
    size_t i = 0;
    int depth = 0;
    bool quoted = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted) {
            if (c == '(' || c == '[') ++depth;
            if ((c == ')' || c == ']') && depth > 0) --depth;
            if (c == ',' && depth == 0) break;
        }
        if (quoted || (c != ' ' && c != '\t')) item += c;
    }
    line.erase(0, i < line.size() ? i + 1 : i);
    return item;
}

// Runs "@WORD;item" as an answer statement and leaves its result in the
// slot. The run is nested and stops at the level that asked; the
// question's request is put aside meanwhile, so that the nested run closes
// its own levels.
void prompt_run_answer(const char *word, const std::string &item) {
    InputState &s = input_state();
    answer_clear();
    const int pending = s.request_pending;
    s.request_pending = 0;
    cmd_batch_enter();
    cmd_suspend_loop();
    const std::string text = "@" + std::string(word) + ";" + item + "\n";
    cmd_execute_text("\n", kLevelAnswer);
    cmd_execute_text(text.c_str(), kLevelAnswer);
    cmd_resume_loop();
    cmd_batch_leave();
    s.request_pending = pending;
}

void prompt_come_again() { cmd_print_text("Syntax error - Come again"); }

extern "C" {

void prompt_begin(void) {
    cmd_note_resume_point();
    g_prompt = PromptState();
}

int prompt_add_target(const char *name, int index, int kind) {
    if (static_cast<int>(g_prompt.targets.size()) >= kMaxTargets) {
        g_prompt.too_many = true;
        return 0;
    }
    g_prompt.targets.push_back({name ? name : "", kind, index});
    return 1;
}

void prompt_set_yes_no(void) { g_prompt.yes_no = true; }

int prompt_ask(const char *text) {
    if (cmd_called_by_call()) return 0;
    if (g_prompt.too_many) {
        // An answer for the targets beyond the room would go nowhere: the
        // question is not asked at all.
        print_message_by_value(5, 17);
        cmd_set_iferr_failed();
        return 0;
    }
    std::string question = text ? text : "";
    if (g_prompt.yes_no) {
        char message[96] = {};
        get_message_text_by_value(5, 15, message);
        question += message;
        if (hook_question_box(question.c_str())) return 0;  // answered in the box
    } else {
        question += " ?";
    }
    show_dialogue_window();
    if (g_prompt.targets.size() == 1 && g_prompt.targets[0].kind == 5) cmd_set_waiting_reply(1);
    cmd_request_text_answer(question.c_str());
    return 1;
}

void prompt_finish(const char *text) {
    set_lex_mode(0);
    grammar_set_result(prompt_ask(text) ? 999 : 0);
}

int prompt_answer(const char *line) {
    std::string rest = line ? line : "";
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    if (text_is_blank(rest.c_str())) return 1;
    if (g_prompt.yes_no) {
        const std::string item = prompt_take_item(rest);
        if (rest.empty() && (item == "y" || item == "Y")) cmd_set_ifyes_yes();
        else if (rest.empty() && (item == "n" || item == "N")) cmd_set_ifyes_no();
        else {
            prompt_come_again();
            return 0;
        }
        return 1;
    }
    for (const Target &t : g_prompt.targets) {
        if (t.kind == 4) {
            hst_set_str(t.name.c_str(), t.index, rest.c_str());
            rest.clear();
            continue;
        }
        const std::string item = prompt_take_item(rest);
        if (t.kind == 1) {
            prompt_run_answer("NUMERICS", item);
            double value = 0;
            if (answer_get_number(&value) != 1) {
                prompt_come_again();
                return 0;
            }
            hst_set_num(t.name.c_str(), t.index, value);
        } else if (t.kind == 2) {
            prompt_run_answer("POINTS", item);
            double point[3];
            if (answer_get_point(point) != 1) {
                prompt_come_again();
                return 0;
            }
            hst_set_pnt(t.name.c_str(), t.index, point);
        } else if (t.kind == 3) {
            hst_set_str(t.name.c_str(), t.index, item.c_str());
        } else if (t.kind == 5) {
            hst_set_str(t.name.c_str(), t.index, item.substr(0, 1).c_str());
        }
    }
    return 1;
}

void answer_clear(void) { g_answer = AnswerSlot(); }

void answer_set_number(double value, int flag) {
    if (!flag) {
        g_answer.status = -1;
        return;
    }
    g_answer.number = value;
    g_answer.status = 0;
}

void answer_set_point(const double point[3], int flag) {
    if (!flag || !point) {
        g_answer.status = -1;
        return;
    }
    std::memcpy(g_answer.point, point, sizeof g_answer.point);
    g_answer.status = 0;
}

void answer_set_text(const char *text, int flag) {
    if (!flag) {
        g_answer.status = -1;
        return;
    }
    g_answer.text = std::string(text ? text : "").substr(0, 132);
    g_answer.status = 0;
}

int answer_get_number(double *value) {
    if (g_answer.status == -1) return -1;
    if (g_answer.status != 0) return 0;
    *value = g_answer.number;
    return 1;
}

void answer_set_bspline(const char *name, int index) {
    if (index == -1) {
        g_answer.status = -1;
        return;
    }
    char text[160];
    if (!name || !*name) std::snprintf(text, sizeof text, "%d", index);
    else if (index != 0) std::snprintf(text, sizeof text, "%.132s[%d]", name, index);
    else std::snprintf(text, sizeof text, "%.132s", name);
    answer_set_text(text, 1);
}

int answer_get_text(char *text) {
    if (g_answer.status == -1) return -1;
    if (g_answer.status != 0) return 0;
    std::memcpy(text, g_answer.text.c_str(), g_answer.text.size() + 1);
    return 1;
}

int answer_get_point(double point[3]) {
    if (g_answer.status == -1) return -1;
    if (g_answer.status != 0) return 0;
    std::memcpy(point, g_answer.point, sizeof g_answer.point);
    return 1;
}

void answer_bspline_statement(const char *name, int index, int count) {
    if (name && *name) answer_set_bspline(name, index);
    else answer_set_bspline("", count);
}

void prompt_statement_attach(void) {
    StatementHooks &h = statement_hooks();
    h.answer_number = answer_number_hook;
    h.answer_text = answer_text_hook;
    interp_hooks().answer_text = prompt_answer;
}

}  // extern "C"
