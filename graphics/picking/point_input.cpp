// Interactive point input: the pixel of a click made a model point through
// the current view (at the depth of the current point), the journalled
// wait for one point, and the locator's character and box.
#include "graphics/picking/point_input.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/input/input_levels.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/pick_front.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "model/api/api_settings.h"

namespace {

const int kCancelKey = 'F';
const int kBeepOption = 9;  // BEEP ON/OFF

char g_last_char = ' ';
int g_box[4] = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// The wait in the window: 1 with the key and the pixel (y upward); 0 when
// cancelled, or when the wait ended unanswered (said by message (12,30));
// -1 when there is no graphics input.
int wait_in_window(int *key, int *px, int *py) {
    int button = 0;
    const int waited = wait_for_click(key, px, py, &button);
    if (waited != 1) return waited;
    return is_cancel_answer(*key, button) ? 0 : 1;
}

// While a click is awaited in the window the status line says so: a
// statement that set no prompt of its own (the command prompt still shows)
// gets the point prompt for the wait, and the command prompt comes back
// after it. The text-only mode prints no prompt of its own here.
class PointPrompt {
public:
    PointPrompt() {
        if (is_alpha_mode()) return;
        char command[96] = {};
        if (get_message_text_by_value(6, 1, command) == 0) std::strcpy(command, "Command");
        if (std::strcmp(cmd_current_prompt(), command) != 0) return;
        char point[96] = {};
        if (get_message_text_by_value(13, 22, point) == 0) std::strcpy(point, "Point");
        before_ = command;
        cmd_show_prompt(point);
        shown_ = true;
    }
    ~PointPrompt() {
        if (shown_) cmd_show_prompt(before_.c_str());
    }
    PointPrompt(const PointPrompt &) = delete;
    PointPrompt &operator=(const PointPrompt &) = delete;

private:
    bool shown_ = false;
    std::string before_;
};

}  // namespace

bool is_cancel_answer(int key, int button) { return std::toupper(key) == kCancelKey || button == kCancelButton; }

bool locator_present() {
    return graphics_on() && !display_state().graphics_output_off && window_layer_hooks().input_point;
}

int locate_position(int *key, int *px, int *py) {
    double record[3] = {0, 0, 0};
    int result = 1;
    if (journal_read_value(kJournalLocator, record, 3)) {
        *key = int(record[0]);
        *px = int(record[1]);
        *py = int(record[2]);
        result = std::toupper(*key) == kCancelKey ? 0 : 1;
    } else {
        result = wait_in_window(key, px, py);
        if (result != 1) *key = kCancelKey;
        if (result < 0) return result;
    }
    record[0] = *key;
    record[1] = result == 1 ? *px : 0;
    record[2] = result == 1 ? *py : 0;
    journal_write_value(kJournalLocator, record, 3);
    if (program_switches().option[kBeepOption]) output_beep();
    return result;
}

int wait_for_click(int *key, int *px, int *py, int *button) {
    const WindowLayerHooks &w = window_layer_hooks();
    if (!locator_present()) return -1;
    int x = 0, y = 0;
    const PointPrompt shown;
    if (!w.input_point(key, &x, &y)) {
        print_message_by_value(12, 30);
        return 0;
    }
    double vb = 0;
    if (value_hooks().polling_value) value_hooks().polling_value(kPollVB, &vb);
    *button = int(vb);
    clamp_to_locator_box(&x, &y);
    *px = x;
    *py = window_extent().ymax - y;
    return 1;
}

int digitise_world_point(int *key, double point[3]) {
    double record[4] = {0, 0, 0, 0};
    int given = 0;
    if (journal_read_value(kJournalKeyPoint, record, 4)) {
        *key = int(record[0]);
        given = std::toupper(*key) != kCancelKey;
        if (given) std::memcpy(point, record + 1, 3 * sizeof(double));
    } else {
        int px = 0, py = 0;
        *key = kCancelKey;
        const int waited = wait_in_window(key, &px, &py);
        double current[3];
        smt_vec_get_cc(current);
        given = waited == 1 && window_to_world_point(px, py, current, point);
        if (!given) *key = kCancelKey;
        if (waited < 0) {
            disarm_pick_front();
            return -1;
        }
    }
    record[0] = *key;
    if (given) std::memcpy(record + 1, point, 3 * sizeof(double));
    journal_write_value(kJournalKeyPoint, record, 4);
    g_last_char = char(std::isprint(*key & 0xff) ? *key : ' ');
    disarm_pick_front();
    return given;
}

int interactive_point(int, double point[3]) {
    int key = 0;
    const int given = digitise_world_point(&key, point);
    if (given == 1) return 1;
    // The expression still needs a value: the current point.
    smt_vec_get_cc(point);
    return given < 0 ? vh_not_available("Interactive point input is") : 0;
}

int locator_vb_character(char *text) {
    double vb = 0;
    if (!vh_polling_value(kPollVB, &vb)) vb = 0;
    static const char kButtonCharacters[] = "123";
    const int code = int(vb);
    text[0] = code >= 2 && code <= 4 ? kButtonCharacters[code - 2] : ' ';
    text[1] = 0;
    return 1;
}

int locator_last_character(char *text) {
    text[0] = g_last_char;
    text[1] = 0;
    return 1;
}

void set_locator_box(int xmin, int ymin, int xmax, int ymax) {
    g_box[0] = xmin;
    g_box[1] = ymin;
    g_box[2] = xmax;
    g_box[3] = ymax;
}

void clamp_to_locator_box(int *x, int *y) {
    *x = std::clamp(*x, g_box[0], g_box[2]);
    *y = std::clamp(*y, g_box[1], g_box[3]);
}
