// The one service this library takes from the display above it: the pens
// belong to the display, and pen 0's colour fills the pixels that a turned
// or resampled picture leaves uncovered. The raster display fills the
// table at start-up.
#pragma once

struct ImageHooks {
    // Pen 0's colour in percent (0..100 each). Empty: black, the colour a
    // display without a palette gives.
    void (*background_percent)(int *red, int *green, int *blue);
};

ImageHooks &image_hooks();
