// Text blocks (graphics/text/text_block.h).
#include "graphics/text/text_block.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/display_state.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/text/stroke_text.h"
#include "graphics/text/text_box.h"
#include "graphics/text/text_include.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/containers/bits.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"

namespace {

// Lays out and draws a block of text lines. draw_text_block settles the 3D direction and up
// vectors in the shared text state, measures the frame, and then works in offsets from the
// reference point, which BlockFrame turns into window or model points as each stroke is drawn. A
// half turn for readability changes the layout corner, the alignment side and the angle together.
// The two setters of the view's text direction fill the same state vectors; when drawing through
// OpenGL the block takes those vectors as it finds them, so they must be set before the call.
const int kMove = 0;
const int kMaxIncludedLine = 256;

void cross(const double a[3], const double b[3], double out[3]) {
    // The products are collected in r first, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
}

// The lines of an included text file, each at most 256 characters.
std::vector<std::string> included_lines(const std::string &path) {
    std::vector<std::string> lines;
    FILE *f = std::fopen(path.c_str(), "r");
    // A file that cannot be opened gives an empty list, so its "$" line draws nothing and takes no
    // row.
    if (!f) return lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line.substr(0, kMaxIncludedLine));
    }
    std::fclose(f);
    return lines;
}

// Where the strokes of the block go: offsets (along the base line, along
// up) from the reference become window points, or model points while the
// block is drawn through OpenGL.
struct BlockFrame {
    bool ogl = false;
    // (c, s) is the unit base line and (-s, c) its up direction: at 90 degrees (c = 0, s = 1) the
    // offset (2, 1) lands at (rx - 1, ry + 2).
    double rx = 0, ry = 0, c = 1, s = 0;            // window reference and base line
    double ref[3] = {0, 0, 0}, dir[3] = {1, 0, 0}, up[3] = {0, 0, 1};

    void window_point(double ox, double oy, double *x, double *y) const {
        *x = rx + ox * c - oy * s;
        *y = ry + ox * s + oy * c;
    }
    void model_point(double ox, double oy, double p[3]) const {
        for (int i = 0; i < 3; ++i) p[i] = ref[i] + ox * dir[i] + oy * up[i];
    }
    // A stroke from one offset to another in a pen word.
    void stroke(double ox1, double oy1, double ox2, double oy2, int pen, int *drawn) const {
        if (ogl) {
            int word = pen, number, dash, thickness;
            unpack_pen_word(word, &number, &dash, &thickness);
            // A pen number of 0 or less draws nothing and leaves *drawn as it was.
            if (number <= 0) return;
            double segment[2][3];
            model_point(ox1, oy1, segment[0]);
            model_point(ox2, oy2, segment[1]);
            OGL_drawVector(segment, 2, number, thickness);
            *drawn = 1;
            return;
        }
        double x, y;
        window_point(ox1, oy1, &x, &y);
        move_draw_world(x, y, kMove, drawn);
        window_point(ox2, oy2, &x, &y);
        move_draw_world(x, y, pen, drawn);
    }
};

}  // namespace

extern "C" {

int text_direction_of_view(int view_kind, double angle, double direction[3], double normal[3]) {
    const double c = std::cos(angle), s = std::sin(angle);
    // One row per view kind: the base-line direction, then the plane normal. Up is direction x
    // normal: kind 1 at angle 0 gives (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    const double rows[6][6] = {{c, 0, s, 0, 1, 0},  {0, -c, s, 1, 0, 0},  {c, -s, 0, 0, 0, 1},
                               {-c, 0, s, 0, -1, 0}, {0, c, s, -1, 0, 0}, {c, s, 0, 0, 0, -1}};
    // For other kinds both outputs stay untouched, so a caller must test the result before it uses
    // normal.
    if (view_kind < 1 || view_kind > 6) return 0;
    std::memcpy(direction, rows[view_kind - 1], 3 * sizeof(double));
    std::memcpy(normal, rows[view_kind - 1] + 3, 3 * sizeof(double));
    return 1;
}

void set_text_direction_first_view(const unsigned char *view_mask, const double *angle) {
    // Kind 6 is tried before 1 to 5 and the first bit set in the mask decides; with none of them
    // set the text state stays unchanged.
    const int order[6] = {6, 1, 2, 3, 4, 5};
    for (int kind : order) {
        int bit = kind;
        if (!ibtest(view_mask, bit)) continue;
        TextState &t = text_state();
        double normal[3];
        text_direction_of_view(kind, *angle, t.direction, normal);
        const double degrees = std::fabs(*angle) * 180.0 / kPi;
        t.direction_reversed = degrees >= 90.0 && degrees <= 270.0;
        if (t.direction_reversed)
            for (double &d : t.direction) d = -d;
        // Up is computed after the reversal so that it flips along with the direction. That makes
        // a half turn; flipping the direction alone would mirror the text.
        cross(t.direction, normal, t.up);
        return;
    }
}

void set_text_direction_for_views(const unsigned char *view_mask, const double *angle) {
    // A 3D view is looked up as bit 12 of the mask, and its orientation then comes from the
    // principal view bits that are set beside it.
    const int kind = view_state().is_3d ? 12 : view_state().view_kind;
    int bit = kind;
    if (!ibtest(view_mask, bit)) return;
    if (kind == 12) {
        set_text_direction_first_view(view_mask, angle);
        return;
    }
    TextState &t = text_state();
    double normal[3];
    // Kinds above 6 are oriented like kind 6, although the mask was tested with their own bit.
    text_direction_of_view(kind >= 6 ? 6 : kind, *angle, t.direction, normal);
    // The same bounds as the text block's own turn: a text at exactly 90 or
    // 270 degrees reads along its angle; reversing it there drew vertical
    // texts (those of vertical dimensions) mirrored.
    const double degrees = std::fabs(*angle) * 180.0 / kPi;
    t.direction_reversed = degrees > 90.001 && degrees < 269.999;
    if (t.direction_reversed)
        for (double &d : t.direction) d = -d;
    cross(t.direction, normal, t.up);
}

int text_turned_upright(double turn) {
    // Within 0.001 of vertical the sign of the sine decides: 90 degrees stays and -90 degrees is
    // turned. Otherwise a text running leftwards is turned, such as 135 degrees with cosine
    // -0.707.
    const double c = std::cos(turn), s = std::sin(turn);
    return !text_state().upside_down && (c <= -0.001 || (c <= 0.001 && s < 0.0));
}

void draw_text_block(const double reference[3], const double *height, const double *width, const double *angle,
                     const int *placement, const int *justification, const int *line_count, const int *lengths,
                     const char *text, const int *pen, const int *aligned, const int *display_lines,
                     const int *widest, const int *upright, int *drawn) {
    TextState &t = text_state();
    const bool ogl = is_opengl_drawing() != 0;
    // 1. The 3D orientation in the plane of the principal view.
    if (!(t.placed_3d && t.direction_valid) && !ogl) {
        // Vectors already in the text state are kept for a valid 3D placement and for OpenGL; only
        // the remaining case computes them here.
        double normal[3];
        if (view_state().is_3d) {
            // The special drawing mode (perspective): texts in the x-y plane.
            const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
            std::memcpy(t.direction, x, sizeof x);
            std::memcpy(t.up, y, sizeof y);
        } else if (text_direction_of_view(view_state().view_kind, *angle, t.direction, normal)) {
            // With plane_text on, a text at -90 degrees takes the y axis as its base line instead
            // of the direction from the view's row; the normal still comes from that row.
            if (t.plane_text && std::fabs(*angle + 1.570796326795) < 0.001) {
                t.direction[0] = 0, t.direction[1] = 1, t.direction[2] = 0;
            } else {
                const double degrees = std::fabs(*angle) * 180.0 / kPi;
                t.direction_reversed = degrees > 90.001 && degrees < 269.999;
                if (t.direction_reversed)
                    for (double &d : t.direction) d = -d;
            }
            cross(t.direction, normal, t.up);
        }
    }
    // 2. Nothing to draw, or a reference outside the depth range.
    if (*line_count < 1 || *display_lines < 1 || *widest < 1) return;
    double view[3];
    world_to_view(reference, view);
    double near = 0, far = 0;
    // view[1] is the depth in view coordinates. Only the reference is tested, so the block is
    // dropped as a whole however far its lines extend.
    if (!ogl && view_depth_range(&near, &far) && (view[1] < near || view[1] > far)) return;
    const bool box_only = t.box_only && !display_state().plot_active;
    const double h = sheet_relative_size(height), w = *width, a = h * w;
    // Placement 515 = 2 * 256 + 3 means font 2 with frame and underline; a low byte of 1 is the
    // frame alone, 2 the underline alone.
    int font = *placement / 256;
    if (font < 0) font = 0;
    const int decoration = *placement & 255;
    const bool frame = decoration & 1, underline = decoration >= 2;
    const int j = *justification < 0 ? -1 - *justification : *justification;

    BlockFrame f;
    f.ogl = ogl;
    view_xy(view, &f.rx, &f.ry);
    std::memcpy(f.ref, reference, sizeof f.ref);
    std::memcpy(f.dir, t.direction, sizeof f.dir);
    std::memcpy(f.up, t.up, sizeof f.up);

    double xo, yo, W, V;
    int side;
    // Measured with the display lines and not *line_count, because one "$" line can stand for many
    // lines of a file.
    text_box_size(j, h, a, *display_lines, *widest, &xo, &yo, &side, &W, &V, font, *angle, "");
    double X0 = xo + h, Y0 = yo - h;
    // The row shift moves the first line down for codes 4 to 7 and up from 8 on: with row_shift
    // 0.5 and h = 2 that is 1 unit. Codes 0 to 3 are not shifted.
    if ((t.aligned_text || *aligned) && j >= 4) Y0 += (j >= 8 ? 1.0 : -1.0) * t.row_shift * h;

    // 8, 9. The angle, turned upright unless the upside-down switch is on.
    double turn = *angle;
    // Sine and cosine stay the same; what changes is the angle value handed on to
    // draw_stroke_text, for example -0.5 becomes about 5.78.
    if (*upright && turn < 0.0) turn += 2.0 * kPi;
    // In a work plane the lines are laid out along the plane's base line;
    // draw_stroke_text adds that angle to the glyphs itself.
    double plane = 0.0;
    if (work_plane_text_angle(&plane)) turn += plane;
    double c = std::cos(turn), s = std::sin(turn);
    const int turned = text_turned_upright(turn);
    if (turned) {
        // Negating both is a rotation by pi, so turn drops by pi as well to keep the glyphs in
        // line with the base line.
        c = -c, s = -s;
        turn -= kPi;
        // The axes now point the other way, so left-aligned lines must be laid out as
        // right-aligned ones to keep their common edge in place; 0 stays centred.
        side = -side;
        // The new corner makes the turned frame cover the same area. With h = 2, W = 23.5 and X0 =
        // 0 the frame ran from -2 to 21.5; X0 becomes -19.5 and it runs from -21.5 to 2 along the
        // reversed base line.
        X0 = -(W - 2.0 * h) - X0;
        Y0 = (V - 2.0 * h) - Y0;
    }
    // Through OpenGL the block is laid out along the text's own vectors,
    // which the view turned by its own rule: they must be turned exactly
    // when the window picture is, or a text at -90 degrees reads downwards.
    if (ogl && !(t.placed_3d && t.direction_valid) && turned != t.direction_reversed) {
        // At -90 degrees the view's rule sees 90 and does not reverse, while text_turned_upright
        // does turn, so the two differ here. The copies in f were taken earlier and have to be
        // refreshed.
        for (int i = 0; i < 3; ++i) t.direction[i] = -t.direction[i], t.up[i] = -t.up[i];
        t.direction_reversed = turned;
        std::memcpy(f.dir, t.direction, sizeof f.dir);
        std::memcpy(f.up, t.up, sizeof f.up);
    }
    f.c = c;
    f.s = s;
    const double direction[2] = {c, s};
    // Character height plus line gap, the same spacing text_frame_size counts; changing one alone
    // makes the lines drift out of the frame.
    const double step = h * (1.0 + t.line_spacing);
    const double under = 0.3333 * t.line_spacing * h;

    // 12. The lines; an included file's lines take the place of its line.
    double oy = Y0;
    auto draw_line = [&](const char *bytes, int length) {
        double shift = 0.0;
        // The missing characters are shared out: with widest 10, length 6 and a = 2, a centred
        // line starts 4 further along and a right-aligned one 8.
        if (side == 0) shift = 0.5 * (*widest - length) * a;
        if (side == -1) shift = (*widest - length) * a;
        const double ox = X0 + shift;
        double x, y;
        f.window_point(ox, oy, &x, &y);
        // draw_stroke_text gets no window start point, so the pen must stand at the line's origin
        // before the call.
        move_draw_world(x, y, kMove, drawn);
        if (box_only) {
            const double right = ox + length * a;
            f.stroke(ox, oy, right, oy, *pen, drawn);
            f.stroke(right, oy, right, oy + h, *pen, drawn);
            f.stroke(right, oy + h, ox, oy + h, *pen, drawn);
            f.stroke(ox, oy + h, ox, oy, *pen, drawn);
        } else if (length > 0) {
            double p[3];
            f.model_point(ox, oy, p);
            // The model position is set for each line and its switches are cleared again after the
            // glyphs, so they do not stay on for later texts.
            set_text_position_3d(p);
            const int first = 1;
            t.text_3d_switch = 1;
            set_text_position_3d_flag(1);
            // Takes out the plane angle but keeps the half turn: angle 30 with plane 90 gives 120,
            // turned to -60, so the glyphs get -150 and the plane brings them back to -60.
            const double glyph_angle = turn - plane;
            draw_stroke_text(bytes, first, length, direction, *height, *width, glyph_angle, *pen, font, drawn);
            set_text_position_3d_flag(0);
            t.text_3d_switch = 0;
            if (underline) f.stroke(ox, oy - under, ox + length * a, oy - under, *pen, drawn);
        }
        // Empty lines step down too, so a blank line keeps its row.
        oy -= step;
    };
    int at = 0;
    for (int k = 0; k < *line_count; ++k) {
        // A break ends the lines only; a requested frame is still drawn.
        if (break_key_pressed()) break;
        const int length = lengths[k];
        const char *line = text + at;
        at += length;
        if (length >= 2 && line[0] == '$') {
            // Three outcomes: a permitted file's lines are drawn, a refused one is reported and
            // takes no row, and a missing file leaves why empty, so the line is drawn as ordinary
            // text.
            std::string path, why;
            if (resolve_text_include(line, length, &path, &why)) {
                for (const std::string &l : included_lines(path)) draw_line(l.data(), int(l.size()));
                continue;
            }
            if (!why.empty()) {
                vel_printf("(E) %s\n", why.c_str());
                continue;
            }
        }
        draw_line(line, length);
    }
    // 13. The frame around the block.
    if (frame) {
        // Worked back from X0 and Y0 instead of xo and yo, so the frame follows the row shift and
        // the half turn.
        const double left = X0 - h, top = Y0 + h;
        f.stroke(left, top, left + W, top, *pen, drawn);
        f.stroke(left + W, top, left + W, top - V, *pen, drawn);
        f.stroke(left + W, top - V, left, top - V, *pen, drawn);
        f.stroke(left, top - V, left, top, *pen, drawn);
    }
}
}
