// The interpreter's hook table and the defaults its entries fall back to
// while the part that provides them is not installed.
#include "cmdlang/input/interp_hooks.h"

#include <cctype>
#include <cstring>
#include <string>
#include <type_traits>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/text/text_copy.h"

InterpHooks g_interp_hooks;

static_assert(std::is_trivially_destructible<InterpHooks>::value, "the interpreter hooks are plain pointers");

namespace {

InterpHooks &h() { return interp_hooks(); }

// A service that is not there: an "(E) " line and a failed command.
void not_available(const std::string &text) {
    cmd_print_text(("(E) " + text).c_str());
    cmd_set_iferr_failed();
}

// The menu's place is not part of what the input levels ask.
int popup_menu(PopupMenuMode mode) { return h().popup_menu ? h().popup_menu(mode, 0, 0) : 0; }

}  // namespace

int text_is_unit_number(const char *text) {
    const char *p = text ? text : "";
    bool digit = false;
    for (; *p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.'); ++p)
        if (*p != '.') digit = true;
    if (*p == 'I' || *p == 'i' || *p == 'F' || *p == 'f') ++p;
    return digit && *p == 0;
}

int hook_parse_main_statement() { return h().parse_main_statement ? h().parse_main_statement() : parse_main_statement(); }
int hook_statement_check() { return h().statement_check ? h().statement_check() : 0; }
int hook_statement_end() {
    if (h().statement_end) return h().statement_end();
    cmd_mark_statement_start();
    return 0;
}

void hook_goto_label(const char *label, int number, int quiet) {
    if (h().goto_label) return h().goto_label(label, number, quiet);
    not_available(std::string("Labels are not available: ") + (label ? label : ""));
}

int hook_answer_text(const char *line) {
    if (h().answer_text) return h().answer_text(line);
    not_available("Answers to questions are not available");
    return 1;  // the question is dropped
}

int hook_var_kind(const char *name) { return h().var_kind ? h().var_kind(name) : 0; }

int hook_alias_text(const char *name, char *text, int size) {
    if (h().alias_text) return h().alias_text(name, text, size);
    if (size > 0) text[0] = 0;
    return -1;
}

int hook_trace_get(const char *name, TraceRecord *record) { return h().trace_get ? h().trace_get(name, record) : 0; }

void hook_trace_set(const char *name, const TraceRecord *record) {
    if (h().trace_set) h().trace_set(name, record);
}

void hook_lex_expand_carets(char *dst, const char *src) {
    if (h().lex_expand_carets) return h().lex_expand_carets(dst, src);
    // With no variable to read, no reference resolves: each caret is dropped.
    std::string out;
    for (const char *p = src; *p; ++p)
        if (*p != '^') out += *p;
    text_copy_cut(dst, out.c_str(), 256);
}

void hook_popup_withdraw() { popup_menu(kPopupWithdraw); }
void hook_popup_show_again() { popup_menu(kPopupShowAgain); }
int hook_popup_is_pending() { return popup_menu(kPopupIsPending); }

void hook_set_command_edit_text(const char *text) {
    if (h().set_command_edit_text) h().set_command_edit_text(text);
}

void hook_shell_set_command_text(const char *text) {
    if (h().shell_set_command_text) return h().shell_set_command_text(text);
    not_available("There is no command edit to recall the line into");
}

void hook_shell_show_prompt(const char *text) {
    if (h().shell_show_prompt) h().shell_show_prompt(text);
}

int hook_command_window_shown() { return h().command_window_shown ? h().command_window_shown() : 0; }
int hook_gwin_busy() { return h().gwin_busy ? h().gwin_busy() : 0; }

void hook_restore_input_focus() {
    if (h().restore_input_focus) h().restore_input_focus();
}

void hook_reset_input_state() {
    if (h().reset_input_state) h().reset_input_state();
}

void hook_clear_point_input() {
    if (h().clear_point_input) h().clear_point_input();
}

void hook_deferred_action() {
    if (h().deferred_action) return h().deferred_action();
    not_available("The deferred GUI action is not available");
}

void hook_command_tick() {
    if (h().command_tick) h().command_tick();
}

int hook_event_flag() { return h().event_flag ? h().event_flag() : 0; }

int hook_question_box(const char *text) { return h().question_box ? h().question_box(text ? text : "") : 0; }
