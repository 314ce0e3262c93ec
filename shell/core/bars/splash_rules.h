// The splash window without its toolkit: its settings and where it goes.
#pragma once

#include <cstdint>
#include <string>

struct SplashSettings {
    bool enabled = false;  // SPLASH_WINDOW_ENABLE is YES
    int sleep_ms = 0;      // the pause after each phase text
    std::string bitmap;    // a BMP file; empty: the built-in picture
    std::string font_name = "Arial";
    int font_size = 12;  // 0 or less: no font of its own
    bool bold = false, italic = false, underlined = false;
    uint32_t text_colour = 0;  // black
};
SplashSettings read_splash_settings(void);

// The splash window's corner for a picture of width x height: centred on
// the main window's stored rectangle (veorigx, veorigy, vewidth, veheight)
// unless the main window starts maximised, when *centre_on_desktop is set
// and the corner is left alone.
void splash_position(int picture_width, int picture_height, int *x, int *y, bool *centre_on_desktop);

// The band of the picture the phase text is drawn in: from 76 to 12 pixels
// above the bottom edge, 16 pixels in from each side.
struct SplashBand {
    int x, y, width, height;
};
SplashBand splash_text_band(int width, int height);

// The first phase text, before any phase has named itself.
constexpr const char *kSplashFirstText = "Initializing ...";
