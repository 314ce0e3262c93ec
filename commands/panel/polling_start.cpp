// POLLING's wait: set up from its options, and its answer delivered into
// the variables it named.
#include "commands/panel/polling_start.h"

#include <cstdio>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/panel/notify_polling.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/pick_front.h"
#include "graphics/picking/pick_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kKeyTableSize = 256;
// The event code the time-out leaves: no pick was made.
constexpr int kTimeOutCode = 6;

// The request of the running wait and the pick it waits for (1 or 2).
PollingParams g_request;
int g_pick = 0;

void store_point(const PollingVariable &v, const double p[3]) {
    if (!v.name.empty()) hst_set_pnt(v.name.c_str(), v.index, p);
}

// The answer's window position as a model point at the depth of the
// current point.
bool answer_point(const InputAnswer &a, double out[3]) {
    double current[3];
    smt_vec_get_cc(current);
    return window_to_world_point(a.x, window_extent().ymax - a.y, current, out);
}

void end_wait(const double *point) {
    if (point && g_request.cc) {
        smt_vec_set_cc(point);
        const int flush = 0;
        display_flush(flush);
    }
    disarm_pick_front();
    GIF2_set_band_kind(kBandNone);
    g_pick = 0;
}

void deliver();

void wait_for_pick() {
    gwin_arm_answer_handler(deliver);
    if (g_request.timeout > 0 && !GIF2_start_poll_timeout(g_request.timeout)) {
        // No timer: the pointer's present state answers at once.
        int x = 0, y = 0;
        GIF2_cursor_in_window(&x, &y);
        gwin_arm_answer_handler(nullptr);
        set_input_answer(1, x, y, 0, "");
        deliver();
        return;
    }
    pollgo();
}

// The answer of the wait: the pick goes into op1= (or op2= for the second
// pick), a typed text into os= with the pointer's point as the first pick;
// a two-pick kind waits again for its second pick.
void deliver() {
    const InputAnswer &a = input_answer();
    // A time-out still running would end the next wait, whoever starts it.
    if (g_request.timeout > 0) gwin_input_time_out(0);
    if (a.kind == 1 && a.code == kTimeOutCode) {
        end_wait(nullptr);
        return;
    }
    double p[3];
    const bool converted = answer_point(a, p);
    if (a.kind == 2) {
        if (converted) store_point(g_request.op1, p);
        if (!g_request.os.name.empty()) hst_set_str(g_request.os.name.c_str(), g_request.os.index, a.text.c_str());
        end_wait(converted ? p : nullptr);
        return;
    }
    if (converted) store_point(g_pick == 1 ? g_request.op1 : g_request.op2, p);
    if (g_pick == 1 && polling_takes_two_picks(g_request.rubber_type)) {
        g_pick = 2;
        GIF2_set_band_kind(polling_second_band(g_request.rubber_type, g_request.three_d));
        if (!g_request.prompt.empty()) cmd_show_prompt(g_request.prompt.c_str());
        wait_for_pick();
        return;
    }
    end_wait(converted ? p : nullptr);
}

}  // namespace

bool polling_takes_two_picks(int kind) { return kind == 2 || kind == 3 || kind == 6; }

int polling_first_band(int kind, int cursor_switch) {
    switch (kind) {
        case 1: return cursor_switch ? kBandPlaneLine : kBandLine;
        case 4: return kBandHorizontal;
        case 5: return kBandVertical;
        case 11: return kBandOrthogonal;
        case 10: return kBandLine;
        default: return cursor_switch ? kBandPlane : kBandNone;
    }
}

int polling_second_band(int kind, int cursor_switch) {
    switch (kind) {
        case 2: return cursor_switch ? kBandPlaneBox : kBandBox;
        case 3: return cursor_switch ? kBandCircleInView : kBandCircle;
        case 6: return kBandLineThrough;
        default: return polling_first_band(kind, cursor_switch);
    }
}

int polling_pick_mode(int h, int l) { return (h ? kPickPreselect : 0) | (l ? kPickSnap : 0); }

int load_polling_variable(const char *name, int length) {
    int table[kKeyTableSize];
    int count = 0;
    for (int i = 1; i <= kKeyTableSize; ++i) {
        double value = 0;
        int level = 0, status = 0;
        kepnar(name, &length, &i, &value, &level, &count, &status);
        if (status == 1) {
            char line[160];
            const int n = std::snprintf(line, sizeof line, "(E) the variable %.*s has not been found (error=%d).",
                                        length, name, status);
            message_line_out(line, n);
            return 0;
        }
        if (status != 0) break;
        table[i - 1] = int(value);
        count = i;
    }
    int *keys = window_layer_words().key_table;
    for (int i = 0; i < kKeyTableSize; ++i) keys[i] = i < count ? table[i] : -1;
    return 1;
}

int polling_store_answer_text(const char *text) {
    if (g_pick == 0 || !graphics_input_state().input_active || g_request.os.name.empty()) return 0;
    hst_set_str(g_request.os.name.c_str(), g_request.os.index, text ? text : "");
    return 1;
}

void polling_start(const PollingParams &p) {
    g_request = p;
    g_pick = 1;
    GIF2_set_band_kind(polling_first_band(p.rubber_type, p.three_d));
    arm_pick_mode(polling_pick_mode(p.h, p.l), snap_mask());
    int *keys = window_layer_words().key_table;
    for (int i = 0; i < kKeyTableSize; ++i) keys[i] = -1;
    if (!p.sin.name.empty()) load_polling_variable(p.sin.name.c_str(), int(p.sin.name.size()));
    int status = 0;
    if (p.focus_panel >= 0) GUI_set_poll_focus_control(&p.focus_panel, &p.focus_button, &status);
    else GUI_clear_poll_focus_control();
    wait_for_pick();
}
