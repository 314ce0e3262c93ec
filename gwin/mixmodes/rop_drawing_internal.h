// The mixed drawing's box brushes and pattern bitmaps, shared only with
// its test support, which forgets them.
#pragma once

#include <cstdint>
#include <map>

#include "gwin/target_surfaces.h"

namespace gwin_internal {

// The two tints of the rubber box (percent of red, green, blue) and their
// pixels, made on first use.
struct BoxBrushes {
    int tint_a[3] = {0, 0, 50};
    int tint_b[3] = {0, 50, 0};
    uint32_t a = 0, b = 0;
    bool made = false;
};

extern BoxBrushes g_box;
extern std::map<int, Surface> g_patterns;  // the pattern bitmaps by number
extern int g_next_pattern;

}  // namespace gwin_internal
