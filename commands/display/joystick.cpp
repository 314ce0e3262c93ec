// The joystick run: its key table and view maths, and the run itself over
// the current view with keys from the graphics window or the input journal.
#include "commands/display/joystick.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "graphics/display_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/point_markers.h"
#include "graphics/views/vane.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/graphics_start.h"
#include "gwin/startup/device_settings.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"

namespace {

const double kOrbitStep = 0.174533;    // 10 degrees
const double kLookStep = 0.0436332;    // 2.5 degrees
const double kEyeStep = 100.0;         // model units of I, O, B and the vertical move

double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Azimuth and elevation of the line of sight.
void angles_from_sight(JoystickRun &r) {
    const double dz = std::clamp(r.sight[2], -1.0, 1.0);
    r.elevation = std::asin(-dz);
    const double c = std::sqrt(1.0 - dz * dz);
    r.azimuth = c > 0 ? std::atan2(-r.sight[1] / c, -r.sight[0] / c) : 0.0;
}

// The line of sight and distance from the eye towards the focus.
void sight_from_points(JoystickRun &r) {
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = r.focus[k] - r.eye[k];
    r.distance = length3(d);
    if (r.distance > 0)
        for (int k = 0; k < 3; ++k) r.sight[k] = d[k] / r.distance;
}

void set_mode(JoystickRun &r, int mode) {
    r.mode = mode;
    if (mode == 1) r.step = kOrbitStep;
    if (mode == -1) r.step = kLookStep;
    angles_from_sight(r);
}

}  // namespace

bool joystick_begin(JoystickRun &run, const double eye[3], const double focus[3]) {
    run = JoystickRun();
    std::memcpy(run.eye, eye, sizeof run.eye);
    std::memcpy(run.focus, focus, sizeof run.focus);
    sight_from_points(run);
    if (!(run.distance > 0)) return false;
    set_mode(run, 1);
    return true;
}

JoystickAction joystick_move(JoystickRun &r) {
    if (r.mode == 0) {
        if (r.h != 0) {
            r.eye[0] += r.h * r.side[0];
            r.eye[1] += r.h * r.side[1];
        }
        r.eye[2] += kEyeStep * r.v;
        sight_from_points(r);
        return kJoystickPicture;
    }
    if (r.h != 0) r.azimuth += r.mode * r.h * r.step;
    if (r.v != 0) {
        const double next = r.elevation + r.mode * r.v * r.step;
        // The elevation stays clear of the poles, where the azimuth would
        // lose its meaning.
        if (kPi / 2 - next * r.mode * r.v > kJoystickPoleGuard) r.elevation = next;
        else if (r.h == 0) return kJoystickNothing;
    }
    double d[3] = {-std::cos(r.azimuth), -std::sin(r.azimuth), -std::tan(r.elevation)};
    const double n = length3(d);
    for (int k = 0; k < 3; ++k) r.sight[k] = d[k] / n;
    for (int k = 0; k < 3; ++k) {
        if (r.mode == 1) r.eye[k] = r.focus[k] - r.distance * r.sight[k];
        else r.focus[k] = r.eye[k] + r.distance * r.sight[k];
    }
    return kJoystickPicture;
}

JoystickAction joystick_key(JoystickRun &r, int key) {
    if (key == 0) return joystick_move(r);
    switch (std::toupper(key)) {
        case 'C': set_mode(r, 1); return kJoystickPicture;
        case 'E':
        case 'H': set_mode(r, -1); return kJoystickPicture;
        case 'B':
            r.mode = 0;
            r.side[0] = r.sight[1] * kEyeStep;
            r.side[1] = -r.sight[0] * kEyeStep;
            return kJoystickNothing;
        case 'L': r.h = -1; return joystick_move(r);
        case 'R': r.h = 1; return joystick_move(r);
        case 'U': r.v = 1; return joystick_move(r);
        case 'D': r.v = -1; return joystick_move(r);
        case 'I':
        case 'O': {
            const double sign = std::toupper(key) == 'I' ? 1.0 : -1.0;
            for (int k = 0; k < 3; ++k) r.eye[k] += sign * kEyeStep * r.sight[k];
            if (r.mode == 1) r.distance -= sign * kEyeStep;
            return kJoystickPicture;
        }
        case 'S': return kJoystickPlainPicture;
        case 'F': return r.refresh ? kJoystickPicture : kJoystickNothing;
        case 'V': return kJoystickVane;
        case 'P': return kJoystickClear;
        case 'Q':
        case '!': return kJoystickEnd;
        default: return kJoystickNothing;
    }
}

namespace {

// The next key and the directions that go with it: replayed, else typed or
// clicked in the graphics window; recorded while a journal records. false
// when no input can come (the run ends).
bool next_key(JoystickRun &r, int *key) {
    double record[3] = {0, 0, 0};
    if (journal_read_value(kJournalKeyDirs, record, 3)) {
        *key = int(record[0]);
        r.h = int(record[1]);
        r.v = int(record[2]);
        return true;
    }
    int px = 0, py = 0, button = 0;
    if (wait_for_click(key, &px, &py, &button) != 1) return false;
    if (*key == ' ') *key = 0;  // a click: a move with the present directions
    // Q typed at the graphics window ends the run there: the typing goes on
    // at the command line.
    if (*key == 'Q' || *key == 'q') gwin_shell().focus_command_line();
    return true;
}

void record_key(const JoystickRun &r, int key) {
    const double record[3] = {double(key), double(r.h), double(r.v)};
    journal_write_value(kJournalKeyDirs, record, 3);
}

void draw_vane_now() {
    int pen = 0;
    get_current_pen_word(&pen);
    draw_vane(&pen);
}

// The view set from the run's eye and focus and drawn again.
void picture(const JoystickRun &r, int vane_before) {
    ViewParameters &v = view_parameters();
    std::memcpy(v.eye, r.eye, sizeof v.eye);
    std::memcpy(v.focus, r.focus, sizeof v.focus);
    std::memcpy(v.direction, r.sight, sizeof v.direction);
    set_view_from_eye();
    redraw_screen(1);
    if (vane_before) draw_vane_now();
}

// The run's keys answer the window's input one at a time while it lasts:
// they go into the key table, which gets its entries back afterwards.
class JoystickKeys {
public:
    JoystickKeys() {
        int *table = window_layer_words().key_table;
        std::memcpy(saved_, table, sizeof saved_);
        int n = 0;
        for (const char *k = "CEHBLRUDIOSFVPQ"; *k; ++k) {
            table[n++] = *k;
            table[n++] = std::tolower(static_cast<unsigned char>(*k));
        }
        table[n++] = '!';
    }
    ~JoystickKeys() { std::memcpy(window_layer_words().key_table, saved_, sizeof saved_); }

private:
    int saved_[256];
};

}  // namespace

void joystick_view(void) {
    if (!graphics_start_state().windowed) return;
    const ViewParameters &v = view_parameters();
    JoystickRun run;
    if (!joystick_begin(run, v.eye, v.focus)) {
        cmd_report_line("JOYSTICK needs a perspective view: its eye and focus are the same point", kSeverityError,
                        0, 0, 1, 0);
        set_iferr(3);
        return;
    }
    run.refresh = device_settings().erase && device_settings().highlight;
    DisplayState &d = display_state();
    const int vane_before = d.vane_switch;
    d.vane_switch = 0;
    const JoystickKeys keys;
    picture(run, vane_before);
    for (;;) {
        int key = 0;
        if (!next_key(run, &key)) break;
        const JoystickAction action = joystick_key(run, key);
        record_key(run, key);
        if (action == kJoystickEnd) break;
        switch (action) {
            case kJoystickPicture: picture(run, vane_before); break;
            case kJoystickPlainPicture:
                d.vane_switch = vane_before;
                picture(run, 0);
                d.vane_switch = 0;
                break;
            case kJoystickVane: draw_vane_now(); break;
            case kJoystickClear: {
                const int page = 0;
                clear_window_area(page);
                break;
            }
            default: break;
        }
    }
    if (run.refresh) picture(run, 0);
    d.vane_switch = vane_before;
    const int all = 1;
    display_point_variables(all);
}
