// The display statements' view operations: each handed to the display
// pipeline, or refused with the name of what it waits for.
#include "commands/display/view_requests.h"

#include <string>

#include "cmdlang/message_lines.h"

namespace {

void waits_for(const char *operation, const char *what) {
    cmd_report_line((std::string(operation) + " is not available: it waits for " + what).c_str(), kSeverityError, 0,
                    0, 1, 0);
}

}  // namespace

void view_set_parameter(int, int, const double *) { waits_for("This view parameter", "the view operations"); }

void view_zoom_window(int, int, int, int, double, double) { waits_for("Zooming by windows", "the view operations"); }

void view_box_request(int, int, const double *) { waits_for("The view box", "the view operations"); }

void view_interactive(int, int) { waits_for("Interactive view control", "the dynamic view"); }

void view_set_rotated(int, int, const double *, const double *) {
    waits_for("The rotated view", "the rotated views of graphics windows");
}

void joystick_view(void) { waits_for("JOYSTICK", "the joystick view control"); }
