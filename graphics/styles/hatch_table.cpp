// The HatchTable, the angle of a hatch family seen in the view, and the
// parser of hatch descriptions.
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/styles/hatches.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

// Slot 0 is allocated but never handed out by hatch_entry_at, so a hatch index is used as the
// array position without an offset.
HatchEntry *table() {
    static HatchEntry entries[kHatchEntries + 1];
    return entries;
}

// The number after "KEY=" in text; false when the key or the number is
// missing.
bool field(const char *text, const char *key, double *value) {
    // The key is searched for anywhere in the text, so the fields may stand in any order and
    // whatever precedes them is skipped.
    const char *at = std::strstr(text, key);
    if (!at) return false;
    at += std::strlen(key);
    char *end = nullptr;
    *value = std::strtod(at, &end);
    // strtod leaves end at the start when it converts nothing, which tells a missing number from a
    // real 0.
    return end != at;
}

}  // namespace

HatchEntry *hatch_entry_at(int index) {
    return index >= 1 && index <= kHatchEntries ? &table()[index] : nullptr;
}

std::vector<HatchEntry> hatch_table_save() { return std::vector<HatchEntry>(table(), table() + kHatchEntries + 1); }

void hatch_table_restore(const std::vector<HatchEntry> &saved) {
    // A shorter copy leaves the remaining entries as they are; elements past the table's end are
    // ignored.
    for (size_t i = 0; i < saved.size() && i <= size_t(kHatchEntries); ++i) table()[i] = saved[i];
}

int hatch_display_set(int index, int shown) {
    if (index < 0 || index > kHatchEntries) return 0;
    // Index 0 runs over 1..256, index 7 over 7..7. Undefined entries take the flag too, and
    // hatch_table_set does not reset it, so a hatch defined later under a hidden index stays
    // hidden.
    for (int i = index ? index : 1; i <= (index ? index : kHatchEntries); ++i) table()[i].shown = shown ? 1 : 0;
    return 1;
}

namespace {
// One family of a listing line: its angle, the gaps up to the first zero,
// and the pen, dash and thickness of its pen word.
std::string family_text(const HatchEntry &e, int f) {
    char text[64];
    std::snprintf(text, sizeof text, "%g (", e.angles[f]);
    std::string out = text;
    // The first gap is printed even when it is 0, so the brackets are never empty.
    for (int g = 0; g < 4 && (g == 0 || e.gaps[f * 4 + g] != 0.0); ++g) {
        std::snprintf(text, sizeof text, "%s%g", g ? ", " : "", e.gaps[f * 4 + g]);
        out += text;
    }
    int word = e.pens[f], pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(word, &pen, &dash, &thickness);
    std::snprintf(text, sizeof text, ") m%d $%d t%d", pen, dash, thickness + 1);
    return out + text;
}
}  // namespace

void hatch_table_list() {
    begin_paged_output(1);
    for (int n = 1; n <= kHatchEntries && !paged_output_stopped(); ++n) {
        const HatchEntry &e = table()[n];
        if (!e.defined) continue;
        char head[16];
        std::snprintf(head, sizeof head, "%3d ", n);
        std::string line = head;
        if (e.pens[0] <= 0) {
            line += "fill " + std::to_string(-e.pens[0]);
        } else {
            // The first absent family ends the list, so a second one behind it is not shown. The
            // exact comparison holds because -999 is stored unrounded.
            for (int f = 0; f < 2 && e.angles[f] != kNoFamily; ++f) line += (f ? ", " : "") + family_text(e, f);
        }
        if (e.angle_from_first_edge) line += " r";
        if (!e.shown) line += " off";
        message_line_out(line.c_str(), int(line.size()));
    }
    begin_paged_output(0);
}

extern "C" {

int hatch_table_set(int index, const int pens[2], const double angles[2], const double gaps[8]) {
    HatchEntry *e = hatch_entry_at(index);
    if (!e) return 0;
    e->defined = 1;
    for (int f = 0; f < 2; ++f) {
        e->pens[f] = pens[f];
        e->angles[f] = angles[f];
    }
    for (int g = 0; g < 8; ++g) e->gaps[g] = gaps[g];
    return 1;
}

// On 0 the output arrays are left untouched.
int hatch_table_entry(int index, int pens[2], double angles[2], double gaps[8]) {
    const HatchEntry *e = hatch_entry_at(index);
    if (!e || !e->defined) return 0;
    for (int f = 0; f < 2; ++f) {
        pens[f] = e->pens[f];
        angles[f] = e->angles[f];
    }
    for (int g = 0; g < 8; ++g) gaps[g] = e->gaps[g];
    return 1;
}

void hatch_angle_in_plane(double *angle, const double u[3], const double v[3], double *factor) {
    // The line direction and its perpendicular in the plane are turned into the view and their
    // depth is dropped. Example: with u along the window's x and v leaning 60 degrees away from
    // its z, angle 0 stays 0 and the factor is cos 60 = 0.5, so gaps halve. Seen face on, the
    // factor is 1.
    const double c = std::cos(*angle * kRadiansPerDegree), s = std::sin(*angle * kRadiansPerDegree);
    double along[3], across[3], va[3], vn[3];
    for (int i = 0; i < 3; ++i) {
        along[i] = c * u[i] + s * v[i];
        across[i] = -s * u[i] + c * v[i];
    }
    rotate_to_view(along, va);
    rotate_to_view(across, vn);
    // View axes: x across the window, z up it.
    *angle = std::atan2(va[2], va[0]) / kRadiansPerDegree;
    *factor = std::hypot(vn[0], vn[2]);
}

int parse_hatch_description(const char *text, double values[6]) {
    if (!text) return 0;
    static const char *const keys[5] = {"PEN=", "LINETYPE=", "ANGLE=", "SCALE=", "ORIGIN="};
    // Values are written as they are found, so a failure may leave the earlier ones already
    // changed.
    for (int k = 0; k < 5; ++k)
        if (!field(text, keys[k], &values[k])) return 0;
    // The origin's y follows its x after a comma.
    const char *comma = std::strchr(std::strstr(text, "ORIGIN="), ',');
    // The search starts at ORIGIN=, which the loop has already found, so commas between earlier
    // fields do not count: "ORIGIN=1.5,2" gives 1.5 in values[4] and 2 in values[5].
    if (!comma) return 0;
    char *end = nullptr;
    values[5] = std::strtod(comma + 1, &end);
    return end != comma + 1;
}

}  // extern "C"
