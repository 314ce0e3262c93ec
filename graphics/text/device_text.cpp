// Device text through the window layer (graphics/text/device_text.h).
#include "graphics/text/device_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "graphics/primitives/pen_state.h"
#include "graphics/text/stroke_font.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_projection.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"

namespace {

const int kMaxDeviceText = 132;
const char kStrokeFontFace[] = "SansSerif";

}  // namespace

std::string device_text_face(int slot) {
    if (slot < 1 || slot > kStrokeFontSlots) return "";
    std::string name = font_table().names[slot];
    for (char &c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    return name.find(".FNT") != std::string::npos ? kStrokeFontFace : name;
}

extern "C" {

void device_text_out(const char *text, const int *length, const int *x, const int *y, const double *angle,
                     const int *colour, const int *slot, const double *height, const double *width) {
    const WindowLayerHooks &h = window_layer_hooks();
    if (!graphics_on() || !h.device_text) return;
    const int n = std::min(std::max(*length, 0), kMaxDeviceText);
    if (n == 0) return;
    int px = *x, py = *y;  // y upward
    float fh = float(*height), fw = float(*width);
    if (fh < -1.0f || fw < -1.0f) {
        fh = float(pen_state().cell_height);
        fw = float(pen_state().cell_width);
        px += int(fw * float(n) * 0.5f);
        py += int(fh * 0.5f);
    } else if (fh < 1.0f || fw < 1.0f) {
        return;
    }
    // The window layer centres the text's cell on y; runs are placed by
    // their base line (also at the 3D text position, which the text blocks
    // put on the line's base line), so they move up by half a cell.
    py += int(fh * 0.5f);
    if (mapping_switches().measuring) {
        // The run's cell, turned by its angle, goes into the measured extent.
        const double a = *angle * kRadiansPerDegree, along = double(fw) * n, up = double(fh) * 0.5;
        const double c = std::cos(a), s = std::sin(a);
        for (int k = 0; k < 4; ++k) {
            const double u = (k & 1) ? along : 0.0, w = (k & 2) ? up : -up;
            const int qx = px + int(u * c - w * s), qy = py + int(u * s + w * c);
            double wx = 0.0, wy = 0.0;
            pixel_to_window(qx, qy, &wx, &wy);
            add_measured_point(wx, wy);
        }
        return;
    }
    const int shown = pen_state().highlight_word ? 0 : *colour;
    const std::string face = device_text_face(*slot);
    int tx, ty;
    to_target_pixel(current_draw_target(), px, py, &tx, &ty);
    h.device_text(current_draw_target(), tx, ty, shown, fw, fh, *angle, text, n, face.c_str(),
                  text_state().transparent);
}

void text_position_to_pixel(const double p[3], int *x, int *y) { world_to_pixel(p, x, y); }
}
