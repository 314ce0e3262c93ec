// The shade ramps of the shaded drawing; see hl_shade_ramps.h.
#include "hiddenline/shading/hl_shade_ramps.h"

#include <algorithm>

#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"

namespace {

constexpr int kDefaultShades = 14;
constexpr int kBaseColours = 16;
constexpr int kPenColours = 256;

int palette_size() {
    const WindowLayerHooks &h = window_layer_hooks();
    // Without a palette_size hook the display counts as having no colours, which leaves the ramps
    // off.
    return h.palette_size ? h.palette_size() : 0;
}

// Whether [start, start + n - 1] meets the ramp of any colour.
bool taken(int start, int n) {
    for (int c = 0; c < kRampColours; ++c) {
        const ColourRamp &r = colour_ramp(c);
        // Both ranges exclude their end: a ramp on 30 to 43 does not meet a start of 44, since 44
        // < 30 + 14 fails.
        if (r.length > 0 && r.start < start + n && start < r.start + r.length) return true;
    }
    return false;
}

}  // namespace

bool hl_shade_ramps_active(void) { return palette_size() > 31; }

HlShadeRamp hl_shade_ramp(int colour) {
    HlShadeRamp out;
    if (colour < 1 || colour >= kRampColours) return out;
    ColourRamp &own = colour_ramp(colour);
    if (own.length <= 0 && colour < kBaseColours) {
        const int end = std::min(palette_size(), kPenColours);
        int n = kDefaultShades;
        int start = kBaseColours + kDefaultShades * (colour - 1);
        // The position in hand is tested before s replaces it, so the loop stops at the first free
        // one.
        for (int s = kBaseColours; taken(start, n) && s + n <= end; ++s) start = s;
        // The loop also ends when s runs out of room, with start possibly still taken, hence the
        // second test.
        if (start + n <= end && !taken(start, n)) {
            int r = 0, g = 0, b = 0;
            get_pen_rgb_percent(colour, &r, &g, &b);
            define_colour_ramp(colour, r, g, b, start, n);
        }
    }
    out.shades = own.length;
    out.first = own.start;
    return out;
}
