// The shade ramps shaded faces take their colours from: on a display of
// more than 31 colours every fill colour shades through a ramp of darker
// palette entries of itself. A base colour (1 to 15) the user gave no ramp
// (COLOUR with a ramp) gets one of 14 shades, from 96 down to 40 percent of
// the colour, the first time a face is shaded in it: base colour c in the
// entries 16 + 14 (c - 1) onwards, as the built-in colour table lays its
// ramps out, or else in the first 14 entries below 256 that no other ramp
// holds. Pen words and plot files carry colours up to 255 only, so no ramp
// is made above.
#pragma once

struct HlShadeRamp {
    int shades = 0;  // 0: the colour has none
    int first = 0;   // palette index of the lightest shade
};

// Whether the display offers the ramps (more than 31 colours).
bool hl_shade_ramps_active(void);
// The ramp of fill colour c (1..255), made when it has none and there is
// room; shades 0 when there is no room or c is out of range.
HlShadeRamp hl_shade_ramp(int colour);
