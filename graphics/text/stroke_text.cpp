// Stroke text and its glyphs (graphics/text/stroke_text.h).
#include "graphics/text/stroke_text.h"

#include <cmath>
#include <string>

#include "graphics/display_state.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/text/device_text.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"

namespace {

const int kMove = 0;
const double kSheetShare = 0.02;

void move_to(double x, double y, int *drawn) { move_draw_world(x, y, kMove, drawn); }

// The window box of a character cell (the parallelogram of the advance and
// the up vector at (x, y)) lies inside the window limits.
bool cell_inside(double x, double y, double dx, double dy, double ux, double uy) {
    const ViewParameters &v = view_parameters();
    const double xs[4] = {x, x + dx, x + ux, x + dx + ux}, ys[4] = {y, y + dy, y + uy, y + dy + uy};
    for (int k = 0; k < 4; ++k)
        if (xs[k] < v.xmin || xs[k] > v.xmax || ys[k] < v.ymin || ys[k] > v.ymax) return false;
    return true;
}

// The font area that font number font draws with: 1 resident, 2 cache, 0
// none loaded (the text then goes to device text).
int choose_area(int font) {
    FontTable &t = font_table();
    const int slot = font + 1;
    int area = 1;
    if (slot > 1 && slot <= kStrokeFontSlots) {
        if (slot == t.cached_slot) {
            area = 2;
        } else {
            const int cache = 2;
            int status = 0;
            font_load_glyphs(slot, cache, &status);
            t.cached_slot = status == 0 ? slot : 0;
            if (status == 0) area = 2;
        }
    }
    return font_area(area).grid > 0 ? area : 0;
}

// What one call of draw_stroke_text keeps while it runs.
struct Run {
    bool open = false;
    int first = 0, last = 0;       // 1-based positions of the run
    double x = 0.0, y = 0.0;       // window start of the run
    int saved_plot = 0;            // the plot file set aside for the run
    std::string codes;             // device text of the run
};

}  // namespace

extern "C" {

double sheet_relative_size(const double *size) {
    if (*size >= 0.0) return *size;
    const ViewParameters &v = view_parameters();
    if (v.plot_scale != 0.0) return -*size * v.plot_scale * v.units_factor;
    return kSheetShare * (v.xmax - v.xmin);
}

void draw_glyph_2d(double x, double y, int code, const double direction[2],
                   double height, double width, int pen, int area, int *drawn) {
    const FontArea font = font_area(area);
    const double x0 = x, y0 = y, c = direction[0], s = direction[1];
    if (font.grid > 0) {
        const double unit = height / font.grid, w = width;
        decode_glyph(font, code, [&](int gx, int gy, bool move, bool) {
            const double fx = double(float(gx)), fy = double(float(gy));
            double px = x0 + fx * w * unit * c - fy * unit * s;
            double py = y0 + fx * w * unit * s + fy * unit * c;
            move_draw_world(px, py, move ? kMove : pen, drawn);
        });
    }
    move_to(x0 + width * height * c, y0 + width * height * s, drawn);
}

void draw_glyph_3d(const double position[3], const int *code, const double u[3], const double v[3],
                   const double *height, const int *pen, const int *area, int *drawn) {
    const FontArea font = font_area(*area);
    if (font.grid < 1) return;
    const double unit = *height / font.grid;
    const bool ogl = is_opengl_drawing() != 0;
    int pen_number, dash, thickness, word = *pen;
    unpack_pen_word(word, &pen_number, &dash, &thickness);
    double last[3] = {0, 0, 0};
    decode_glyph(font, *code, [&](int gx, int gy, bool move, bool) {
        double p[3];
        for (int i = 0; i < 3; ++i) p[i] = position[i] + gx * unit * u[i] + gy * unit * v[i];
        if (ogl) {
            if (!move && pen_number > 0) {
                const double segment[2][3] = {{last[0], last[1], last[2]}, {p[0], p[1], p[2]}};
                OGL_drawVector(segment, 2, pen_number, thickness);
                *drawn = 1;
            }
        } else {
            world_move_draw(p, move ? kMove : *pen, drawn);
        }
        for (int i = 0; i < 3; ++i) last[i] = p[i];
    });
}

void draw_stroke_text(const char *text, int first, int count, const double direction[2],
                      double height, double width, double angle, int pen,
                      int font, int *drawn) {
    // In a work plane the base line is measured from the plane's first axis.
    double plane = 0.0, text_angle = angle, along[2] = {direction[0], direction[1]};
    if (work_plane_text_angle(&plane)) {
        text_angle = (plane + angle) / kRadiansPerDegree * 0.017453292519944444;
        along[0] = std::cos(text_angle);
        along[1] = std::sin(text_angle);
    }
    if (count < 1) return;
    TextState &t = text_state();
    DisplayState &d = display_state();
    const double c = along[0], s = along[1], h = sheet_relative_size(&height), w = width;
    const bool ogl = is_opengl_drawing() != 0;
    const int area = device_text_in_use() && !ogl ? 0 : choose_area(font);
    const bool device = area == 0;
    const bool in_3d = t.text_3d_switch && t.placed_3d;
    // A measure of the drawing takes every character, also those a window
    // would cut. Glyphs laid in space are not where the window cursor
    // steps, so its cells say nothing about them (a text along a turned
    // dimension lost its first characters).
    const bool culling = !ogl && !device && !in_3d && !mapping_switches().measuring;
    const double dx = w * h * c, dy = w * h * s, ux = -h * s, uy = h * c;
    const LineClipState &cursor = line_clip_state();
    const double x0 = cursor.x, y0 = cursor.y;
    double x = x0, y = y0;
    // The 3D glyphs lie along the text direction, so each steps on by the
    // whole advance w h whatever the angle (the advance's x part squeezed
    // every sloping text together).
    const double advance_3d = w * h;
    Run run;

    // 3D glyphs take the text vectors while they are valid for this text.
    const bool own_vectors = ogl || (t.placed_3d && t.direction_valid);
    const double base_u[3] = {1, 0, 0}, base_v[3] = {0, 1, 0};
    const double *u = own_vectors ? t.direction : base_u, *v = own_vectors ? t.up : base_v;

    auto finish = [&]() {
        d.plot_active = run.saved_plot;
        if (d.plot_active) {
            plot_put_text(text, run.first, run.last, pen, height, w, text_angle, font + 1);
            *drawn = 1;
            if (!d.screen_output) return;
        }
        if (!device) return;
        int word = pen, colour, dash, thickness;
        unpack_pen_word(word, &colour, &dash, &thickness);
        // The pen that overrides the items' pens (the highlight pens, a
        // whole-item colour) colours device text as it colours glyphs.
        if (pen_state().override_colour) colour = pen_state().override_colour;
        float pixel_height = float(h * view_parameters().pixels_per_unit);
        const double ph = pixel_height, pw = double(float(ph * w));
        int px, py;
        if (t.position_3d_flag) {
            text_position_to_pixel(t.position_3d, &px, &py);
        } else {
            window_to_pixel(run.x, run.y, &px, &py);
        }
        std::string codes = run.codes;
        const int n = int(codes.size());
        symbols_to_device(&codes[0], &n);
        const double degrees = text_angle * kDegreesPerRadian;
        int slot = font + 1;
        device_text_out(codes.data(), &n, &px, &py, &degrees, &colour, &slot, &ph, &pw);
        *drawn = 1;
    };

    for (int i = first; i < first + count; ++i) {
        // A character is drawn only when its whole cell is in the window:
        // the measure takes the cells.
        if (!culling && !device && mapping_switches().measuring) {
            add_measured_point(x, y);
            add_measured_point(x + dx, y + dy);
            add_measured_point(x + ux, y + uy);
            add_measured_point(x + dx + ux, y + dy + uy);
        }
        if (culling && !cell_inside(x, y, dx, dy, ux, uy)) {
            if (!run.open) {
                x += dx;
                y += dy;
                continue;
            }
            finish();
            move_to(x0 + count * dx, y0 + count * dy, drawn);
            return;
        }
        if (!run.open) {
            run.open = true;
            run.first = i;
            run.x = x;
            run.y = y;
            move_to(x, y, drawn);
            run.saved_plot = d.plot_active;
            d.plot_active = 0;
        }
        run.last = i;
        const int code = static_cast<unsigned char>(text[i - 1]);
        if (device) {
            run.codes += char(code);
        } else if (!(run.saved_plot && !d.screen_output)) {
            if (ogl || in_3d) {
                draw_glyph_3d(t.position_3d, &code, u, v, &h, &pen, &area, drawn);
            } else {
                draw_glyph_2d(x, y, code, along, h, w, pen, area, drawn);
            }
            for (int k = 0; k < 3; ++k) t.position_3d[k] += advance_3d * t.direction[k];
        }
        x += dx;
        y += dy;
    }
    if (run.open) {
        finish();
        if (device || (run.saved_plot && !d.screen_output)) move_to(x, y, drawn);
    } else {
        move_to(x0 + count * dx, y0 + count * dy, drawn);
    }
}
}
