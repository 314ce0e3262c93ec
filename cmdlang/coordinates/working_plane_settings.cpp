// The settings actions of THICKNESS, DASH, FONT, TOLERANCE and LOCATION:
// the thickness table with its current entry, the dash patterns, the font
// slots (loaded through the display's hook), the per-axis tolerances and
// the location name.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/io/var_file.h"
#include "cmdlang/coordinates/working_plane.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

void out_of_range() { cmd_error("parameter out of range"); }

// A switch setting: on when its value begins with "y" or "Y".
bool switch_on(const char *name) {
    // The string belongs to this function, so the answer is worked out before it is freed. An
    // unset name counts as off.
    char *value = vel_getenv(name);
    const bool on = value && (value[0] == 'y' || value[0] == 'Y');
    std::free(value);
    return on;
}

}  // namespace

ThicknessTable &thickness_table() {
    static ThicknessTable t;
    return t;
}

DashTable &dash_table() {
    static DashTable d;
    return d;
}

ToleranceSet &tolerance_set_record() {
    static ToleranceSet t;
    return t;
}

LocationName &location_name() {
    static LocationName l;
    return l;
}

extern "C" {

void thickness_set(int n, int value) {
    ThicknessTable &t = thickness_table();
    // -1 is the one value outside 1..255 that is let through, because it selects n instead of
    // defining it; 0 is refused.
    if (n < 1 || n > kThicknessMax || (value != -1 && (value < 1 || value > kThicknessMax))) {
        out_of_range();
        return;
    }
    if (n > t.entries) return;  // beyond the defined entries nothing changes
    if (value != -1) {
        // Defining a thickness does not make it current, even when n was never selected before.
        t.value[n] = value;
        return;
    }
    // The table's own number drives the " *" mark in the listing, while the call below sets the
    // thickness for new items; the two have to change together.
    t.current = n;
    set_current_thickness(&n);
}

void thickness_list(void) {
    const ThicknessTable &t = thickness_table();
    begin_paged_output(1);
    for (int n = 1; n <= t.entries && !paged_output_stopped(); ++n) {
        char line[64];
        // With thickness 4 current and of width 1, the line reads "  4 1 *".
        std::snprintf(line, sizeof line, "%3d %g%s", n, t.value[n], n == t.current ? " *" : "");
        message_line_out(line, int(std::strlen(line)));
    }
    // The loop ends by its condition and not by a return, so the paged output is closed here even
    // when the user stopped the listing.
    begin_paged_output(0);
}

void dash_set(int n, const float values[6]) {
    if (!check_range_message(n, 1, kDashMax)) return;
    // The sign is applied when the pattern is stored, so a later change of the setting leaves the
    // patterns already in the table as they are.
    const bool negate = switch_on("DASH_SIGN");
    for (int i = 0; i < 6; ++i) dash_table().pattern[n][i] = negate ? -values[i] : values[i];
}

void dash_list(void) {
    const DashTable &t = dash_table();
    int current = 0;
    get_current_dash(&current);
    for (int n = 1; n <= kDashMax && !paged_output_stopped(); ++n) {
        // count ends as the position of the last non-zero value, so zeros in between are printed
        // and trailing ones dropped: 4, 0, 2, 0, 0, 0 gives 3 and the text "4, 0, 2".
        int count = 0;
        for (int i = 0; i < 6; ++i)
            if (t.pattern[n][i] != 0.0f) count = i + 1;
        // The current dash is listed even without a pattern, as its number and the mark alone.
        if (count == 0 && n != current) continue;
        char head[8];
        std::snprintf(head, sizeof head, "%3d", n);
        std::string line = head;
        for (int i = 0; i < count; ++i) {
            char value[32];
            std::snprintf(value, sizeof value, "%s%g", i ? ", " : " ", double(t.pattern[n][i]));
            line += value;
        }
        if (n == current) line += " *";
        message_line_out(line.c_str(), int(line.size()));
    }
}

void font_slot_load(int n, const char *name) {
    if (!check_range_message(n, 1, kFontSlots)) return;
    const std::string file = std::string(name ? name : "") + ",";
    const WorkingPlaneHooks &h = working_plane_hooks();
    // An empty hook counts as a failed load, so without a display the error below is reported.
    if (h.load_font && h.load_font(n, file.c_str())) return;
    if (!messages_are_suppressed()) var_file_message(9, 22, name ? name : "", 0);
    // Suppressing messages hides only the text; the IF-error is set either way.
    set_iferr(3);
}

void tolerance_set(const int given[3], const double values[3], const double *point) {
    ToleranceSet &t = tolerance_set_record();
    // An axis that is not given keeps its earlier tolerance, whereas the point below is
    // overwritten on each call.
    for (int i = 0; i < 3; ++i)
        if (given[i]) t.axis[i] = values[i];
    // common follows only when all three axes are exactly equal, and otherwise keeps its last
    // value. After 0.1 for all three it is 0.1, and a later 0.2 for x alone leaves it at 0.1.
    if (t.axis[0] == t.axis[1] && t.axis[1] == t.axis[2]) t.common = t.axis[0];
    for (int i = 0; i < 3; ++i) t.point[i] = point ? point[i] : 0.0;
}

void location_set(const char *text) {
    LocationName &l = location_name();
    // A null text gives length 0, so the loop never reads it. The cut at 16 leaves the last of the
    // 17 bytes for the terminator.
    const size_t n = std::min(std::strlen(text ? text : ""), size_t(kLocationMax));
    // toupper is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    for (size_t i = 0; i < n; ++i) l.text[i] = char(std::toupper(static_cast<unsigned char>(text[i])));
    l.text[n] = '\0';
    l.length = int(n);
    l.flag = 1;
}

// Only the flag changes, so the name is still there when the location is switched on again.
void location_switch(int on) { location_name().flag = on ? 1 : 0; }

}
