// The rubber band's marker pen and kept anchor, shared only with its test
// support, which puts them back to their start.
#pragma once

#include <cstdint>

namespace gwin_internal {

extern uint32_t g_marker_pen;  // XOR pixel of the marker colour over the background
extern bool g_marker_pen_made;
extern double g_anchor_world[3];  // the band's anchor in world coordinates

}  // namespace gwin_internal
