// The calibration workers of a mapped tablet area and the menu-box texts
// given with BUTTON.
#include "commands/files/digitiser/tablet_calibration.h"

#include <cmath>
#include <cstring>

#include "commands/files/digitiser/digitiser_workers.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// What one calibration gathers between the separate tablet_ calls; the model coordinates are kept
// in CalibrationParams instead.
struct CalibrationWork {
    int first[2] = {0, 0}, second[2] = {0, 0};  // the located pixels
    DigitiserRect frame;                        // the new area on the tablet
    int type = 0;
    double scale = 0;
    int scale_given = 0;
    double unit_factor = 0;
};
CalibrationWork g_work;

// Returns 0 so that a worker can report and leave in one statement.
int fail(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
    return 0;
}

bool inside(const DigitiserRect &r, int px, int py) {
    double along = 0, across = 0;
    return point_in_oriented_box(px, py, r.x, r.y, r.c, r.s, r.width, r.height, &along, &across);
}

// A located point must lie in the new area or in an area already there.
int locate(int prompt, int out[2]) {
    print_message_by_value(12, prompt);
    int key = ' ', px = 0, py = 0;
    // No position and a position outside the areas give the same error, and out is written only on
    // success.
    if (locate_position(&key, &px, &py) != 1) return fail(14, 12);
    const DigitiserSetup &s = digitiser_state().setup;
    bool found = inside(g_work.frame, px, py);
    for (int k = 0; k < s.area_count && !found; ++k) found = inside(s.areas[k].rect, px, py);
    if (!found) return fail(14, 12);
    out[0] = px;
    out[1] = py;
    return 1;
}

}  // namespace

// One object, made on the first call, holds its values between dialogue steps; tablet_begin does
// not reset it.
CalibrationParams &calibration_params() {
    static CalibrationParams p;
    return p;
}

int tablet_begin(void) {
    if (!locator_present()) return fail(12, 1);
    const DigitiserSetup &s = digitiser_state().setup;
    // A full table is refused before the user is asked for any points.
    if (s.area_count >= kDigitiserAreas) {
        print_message_by_value(12, 26);
        print_integer(kDigitiserAreas);
        message_flush();
        set_iferr(3);
        return 0;
    }
    // Clears the points, type and scale of an earlier calibration. This must come before the frame
    // is set, and a failed registration leaves the work empty.
    g_work = CalibrationWork();
    DigitiserRegistration r;
    if (digitise_registration(&r) != 0) return fail(12, 9);
    g_work.frame = registered_rect(r);
    for (int k = 0; k < s.area_count; ++k)
        if (!rectangle_clear_of(g_work.frame, s.areas[k].rect)) return fail(12, 40);
    return 1;
}

// The type should be 0 to 3, the range digitiser_decode accepts when a set-up is read back.
int tablet_set_type(int type) {
    g_work.type = type;
    return 1;
}

int tablet_locate_first(void) { return locate(19, g_work.first); }

int tablet_set_first_model(double x, double y) {
    calibration_params().x1 = x;
    calibration_params().y1 = y;
    return 1;
}

int tablet_read_scale(void) {
    g_work.unit_factor = 0;  // locator pixels carry no length of their own
    g_work.scale_given = 0;
    // Returns 0 here with scale_given cleared, so tablet_compute_area takes the scale from the two
    // located points.
    return g_work.unit_factor != 0;
}

int tablet_set_distance(double distance) {
    g_work.scale_given = 1;
    g_work.scale = distance / g_work.unit_factor;
    return 1;
}

int tablet_locate_second(void) {
    if (!locate(20, g_work.second)) return 0;
    // Two points on one pixel give no direction or scale. The first point must have been located
    // before this call.
    if (g_work.second[0] == g_work.first[0] && g_work.second[1] == g_work.first[1]) return fail(12, 25);
    return 1;
}

int tablet_set_second_model(double x, double y) {
    calibration_params().x2 = x;
    calibration_params().y2 = y;
    return 1;
}

// Works out rotation and scale by comparing the vector between the two pixels with the one between
// their model points. The area is added only after the last refusal, so a failure leaves the table
// unchanged.
int tablet_compute_area(void) {
    const CalibrationParams &p = calibration_params();
    double scale = g_work.scale, c = g_work.frame.c, s = g_work.frame.s;
    if (!g_work.scale_given) {
        const double dpx = g_work.second[0] - g_work.first[0], dpy = g_work.second[1] - g_work.first[1];
        const double dmx = p.x2 - p.x1, dmy = p.y2 - p.y1;
        const double r = std::sqrt(dpx * dpx + dpy * dpy), t = std::sqrt(dmx * dmx + dmy * dmy);
        // Catches coinciding points before the divisions by t * r.
        if (t * r < 0.001) return fail(12, 25);
        // c and s are the cosine and sine of the turn from the model vector to the pixel vector.
        // Pixels 200 apart along x and model points 50 apart along x give c = 1, s = 0 and a scale
        // of 0.25.
        c = (dmx * dpx + dmy * dpy) / (t * r);
        s = (dmx * dpy - dmy * dpx) / (t * r);
        // 0.707 is about the cosine of 45 degrees; since the absolute value is tested, turns near
        // 180 degrees pass as well.
        if (std::fabs(c) < 0.707) return fail(12, 25);
        scale = t / r;
        if (g_work.unit_factor != 0) {
            print_message_by_value(12, 34);
            print_real(g_work.unit_factor * scale);
            message_flush();
        }
    }
    DigitiserSetup &setup = digitiser_state().setup;
    if (setup.area_count >= kDigitiserAreas) return fail(12, 26);
    DigitiserArea &a = setup.areas[setup.area_count++];
    a = DigitiserArea();
    a.rect = g_work.frame;
    a.rect.c = c;
    a.rect.s = s;
    // Takes the step from the first point to the frame's origin, turns it back into model
    // directions, scales it and adds the first model point. With the origin at (80, 90), the point
    // at (100, 100), scale 0.25, no turn and model point (0, 0), the origin maps to (-5, -2.5).
    const double ox = g_work.frame.x - g_work.first[0], oy = g_work.frame.y - g_work.first[1];
    a.model_x = (s * oy + c * ox) * scale + p.x1;
    a.model_y = (c * oy - s * ox) * scale + p.y1;
    a.type = g_work.type;
    // Both sides must use the same scale: digitiser_decode relies on it to rebuild the last area's
    // model height.
    a.model_width = g_work.frame.width * scale;
    a.model_height = g_work.frame.height * scale;
    digitiser_publish();
    print_message_by_value(12, 24);
    return 1;
}
