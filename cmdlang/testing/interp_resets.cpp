// The interpreter's state as the program starts, for test fixtures that run
// many statements in one process: the input levels, echo and step, the
// pending command text, the command files' control record, coordinate
// input, the working plane and the expression settings.
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/working_plane.h"
#include "cmdlang/command_files/file_control_state.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/input/echo_step_state.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/pending_commands_state.h"
#include "cmdlang/testing/cmdlang_testing.h"

void cmd_input_reset(void) {
    InputState &s = input_state();
    for (MacroFrame &f : s.frames) cmd_frame_forget(f);
    s.level = 1;
    s.frame = &s.frames[0];
    s.last_char = ' ';
    s.loop_running = s.base_level = s.batch_depth = 0;
    s.blank_skip = s.caret = s.alias_flag = 0;
    s.request_pending = s.waiting_reply = s.pause_pending = s.step_prompt = s.check_flag = 0;
    s.interrupt_mode = s.interrupted_level = 0;
    s.dialogue_at_pause = s.dialogue_at_step = s.dialogue_at_break = 1;
    s.text_request = s.value_request = 0;
    s.request_prompt[0] = 0;
    s.resume_point = s.statement_start = nullptr;
    s.queued_token = s.prompt_token = s.pending_prompt_token = 0;
    s.stored_prompt[0] = 0;
    s.prompt_shown = s.prompt_token_seen = s.statement_mark = 0;
    s.interrupt_text_set = s.deferred_action = s.saved_loop_flag = 0;
    std::strcpy(s.prompt, "Command");
    s.one_shot_silence = 0;
    s.previous_line[0] = 0;
    s.started = 0;
}

void cmd_echo_step_reset(void) { g_echo_step = EchoStep(); }

const char *cmd_pending_text(void) { return cmd_pending_text_record().c_str(); }

void cmd_pending_text_reset(void) { cmd_pending_text_record().clear(); }

void coordinate_state_reset(void) { coordinate_state() = CoordinateState(); }

void working_plane_reset(void) {
    working_plane() = WorkingPlane{};
    vane_display() = VaneDisplay{};
    thickness_table() = ThicknessTable{};
    dash_table() = DashTable{};
    tolerance_set_record() = ToleranceSet{};
    location_name() = LocationName{};
}

void expression_services_reset(void) {
    set_angle_degrees();
    set_decimals(4);
}

void cmd_file_control_reset(void) {
    FileControl &c = file_control_record();
    c.block_level = 0;
    std::memset(c.else_flag, 0, sizeof c.else_flag);
    for (auto &p : c.loop_back) p = nullptr;
    std::memset(c.saved_block, 0, sizeof c.saved_block);
    procedure_records_reset();
    c.for_depth = 0;
    ++c.for_generation;
    for (auto &r : c.fors) r = ForRecord();
    c.onintr.clear();
}
