// The measured value of a dimension as text, the text layout the last
// dimension kept, and the strokes that the dimension drawing is made of
// (graphics/annotation_drawing/dimensions.h).
#include <cmath>
#include <cstdio>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/text/stroke_text.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

const int kMove = 0;

// Blanks are trimmed at both ends of the n characters that format_real reports, so text of nothing
// but blanks comes back as an empty string.
std::string formatted(double value) {
    char buffer[64];
    int n = 0;
    format_real(value, buffer, 1, &n);
    while (n > 0 && buffer[n - 1] == ' ') --n;
    int start = 0;
    while (start < n && buffer[start] == ' ') ++start;
    return std::string(buffer + start, size_t(n - start));
}

}  // namespace

// One static instance serves every caller, and writes through the returned reference change what
// get_dimension_text_layout and kept_dimension_text report next.
DimensionTextLayout &dimension_text_layout() {
    static DimensionTextLayout layout;
    return layout;
}

void get_dimension_text_layout(double *height, double *size, int *lines, int *layout) {
    const DimensionTextLayout &l = dimension_text_layout();
    *height = l.height;
    *size = l.height;
    *lines = l.lines;
    *layout = l.justification;
}

KeptText kept_dimension_text() {
    double height = 0, size = 0;
    int lines = 0, j = 0;
    get_dimension_text_layout(&height, &size, &lines, &j);
    KeptText k;
    k.h = sheet_relative_size(&height);
    // The advance is built on the resolved height k.h, because the stored height may be negative
    // (sheet-relative).
    k.advance = k.h * dimension_text_layout().width_factor;
    k.widest = dimension_text_layout().widest;
    // Maps -1 to 0 and -3 to 2; codes of zero or more pass unchanged.
    k.justification = j < 0 ? -1 - j : j;
    return k;
}

void dimension_stroke(const double a[3], const double b[3], int pen_word, int *drawn) {
    if (is_opengl_drawing()) {
        int word = pen_word, pen, dash, thickness;
        unpack_pen_word(word, &pen, &dash, &thickness);
        // A pen of zero or less draws nothing and leaves *drawn as the caller set it.
        if (pen <= 0) return;
        const double segment[2][3] = {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
        OGL_drawVector(segment, 2, pen, thickness);
        *drawn = 1;
        return;
    }
    // The move to a comes first because the stroke to b starts from the position it leaves.
    world_move_draw(a, kMove, drawn);
    world_move_draw(b, pen_word, drawn);
}

int &dimension_angle_unit() {
    static int unit = 0;
    return unit;
}

std::string format_dimension_value(const double p1[3], const double p2[3], const double p3[3], int kind) {
    if (kind == 0) {
        // The distance needs only two points, so p3 is ignored for kind 0.
        const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
        return formatted(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }
    double centre[3], radius = 0, start[3], normal[3], sweep = 0;
    int status = 0;
    frame_from_points(p1, p2, p3, centre, &radius, start, normal, &sweep, &status);
    if (status != 0) return "0";
    if (kind == 2) return formatted(radius);
    // A negative sweep becomes its positive full-turn complement: -90 degrees is reported as 270.
    if (sweep < 0) sweep += 2.0 * kPi;
    const double angle = std::fabs(sweep);
    const double degrees = angle * 180.0 / kPi;
    switch (dimension_angle_unit()) {
        case 0: return formatted(degrees);
        case 1: {
            // Rounding to whole seconds before the split lets carries run through: 29.99999
            // degrees gives 108000 seconds, hence 30 degrees with no minutes or seconds.
            const long seconds = long(degrees * 3600.0 + 0.5);
            const long d = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
            std::string text = std::to_string(d) + '\1';
            // Zero minutes are still written when seconds follow: 36005 seconds gives 10, 0 and 5,
            // each with its symbol code.
            if (m != 0 || s != 0) text += std::to_string(m) + '\2';
            if (s != 0) text += std::to_string(s) + '\3';
            return text;
        }
        // A right angle, kPi / 2, gives 100.
        case 3: return formatted(angle * 100.0 / (kPi / 2.0));
        default: return formatted(angle);
    }
}
