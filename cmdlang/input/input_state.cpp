// The interpreter's input state and its plain accessors: the level number,
// the kind of the current level, positions in the level texts, the words
// recorded per level and the single flags that other parts set and read.
#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/file_layer/file_locations.h"
#include "kernel/messages/output.h"

namespace {

MacroFrame &position_frame() { return cmd_position_frame(); }

void copy_word(char *dst, const char *src) {
    text_copy_cut(dst, src, 32);
}

}  // namespace

void cmd_frame_forget(MacroFrame &f) {
    f.kind = kLevelKeyboard;
    f.state = 0;
    f.protected_text = 0;
    f.push_count = 0;
    f.text.clear();
    f.text.shrink_to_fit();
    f.read = nullptr;
    f.origin = nullptr;
    f.command_word[0] = 0;
    f.typed_word[0] = 0;
}

extern "C" {

void cmd_input_start(void) {
    InputState &s = input_state();
    if (s.started) return;
    s.started = 1;
    for (MacroFrame &f : s.frames) cmd_frame_forget(f);
    std::strcpy(s.prompt, "Command");
    s.frame = &s.frames[0];
    s.level = 1;
    s.loop_running = 0;
    s.step_prompt = 0;
    s.request_pending = 0;
    s.pause_pending = 0;
    s.text_request = s.value_request = 0;
    set_lex_mode(0);
    mark_output_started();
    file_locations_init();
}

int cmd_get_exec_mode(void) { return input_state().frame->kind; }
int cmd_get_level(void) { return input_state().level; }
int cmd_in_interrupt(void) { return input_state().interrupt_mode; }
int cmd_level_protected(void) { return input_state().frame->protected_text; }

char *cmd_get_position(void) { return position_frame().read; }
char *cmd_get_origin(void) { return position_frame().origin; }
void cmd_set_position(char *p) { position_frame().read = p; }
char *cmd_read_position(void) { return input_state().frame->read; }
char *cmd_line_origin(void) { return input_state().frame->origin; }

char *cmd_file_text_origin(void) {
    InputState &s = input_state();
    for (int l = s.level; l >= 1; --l)
        if (s.frames[l].kind == kLevelCommandFile && s.frames[l].origin) return s.frames[l].origin;
    return nullptr;
}

void cmd_set_file_position(char *p) {
    InputState &s = input_state();
    for (int l = s.level; l >= 1; --l)
        if (s.frames[l].kind == kLevelCommandFile && s.frames[l].origin) {
            s.frames[l].read = p;
            return;
        }
}

void cmd_note_resume_point(void) {
    InputState &s = input_state();
    if (s.frame->kind != kLevelKeyboard && s.statement_start && *s.statement_start) s.resume_point = s.statement_start;
}

void cmd_mark_statement_start(void) {
    InputState &s = input_state();
    s.statement_start = s.frame->read;
}

void cmd_get_level_words(char *word, char *typed) {
    MacroFrame &f = *input_state().frame;
    if (word) copy_word(word, f.command_word);
    if (typed) copy_word(typed, f.typed_word);
}

void cmd_set_level_words(const char *word, const char *typed) {
    MacroFrame &f = *input_state().frame;
    copy_word(f.command_word, word);
    copy_word(f.typed_word, typed);
}

void cmd_set_pending_token(int token) { input_state().queued_token = token; }
void cmd_set_request_pending(void) { input_state().request_pending = 1; }
void cmd_set_request_flag(int on) { input_state().request_pending = on; }
int cmd_request_is_pending(void) { return input_state().request_pending; }
void cmd_clear_prompt_shown(void) { input_state().prompt_shown = 0; }
void cmd_set_waiting_reply(int on) { input_state().waiting_reply = on; }

int cmd_take_waiting_reply(void) {
    InputState &s = input_state();
    int w = s.waiting_reply;
    s.waiting_reply = 0;
    return w;
}

void cmd_set_statement_mark(int mark) { input_state().statement_mark = mark; }
int cmd_get_statement_mark(void) { return input_state().statement_mark; }
void cmd_set_deferred_action(int action) { input_state().deferred_action = action; }
void cmd_set_check_flag(int on) { input_state().check_flag = on; }
void cmd_set_interrupt_text(int on) { input_state().interrupt_text_set = on; }
void cmd_set_alias_flag(int on) { input_state().alias_flag = on; }
int cmd_get_alias_flag(void) { return input_state().alias_flag; }
void cmd_set_blank_skipping(int mode) { input_state().blank_skip = mode; }
int cmd_get_blank_skipping(void) { return input_state().blank_skip; }
int cmd_last_char(void) { return input_state().last_char; }

}  // extern "C"
