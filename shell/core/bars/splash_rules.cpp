// The splash window's settings and placement.
#include "shell/core/bars/splash_rules.h"

#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/bars/appearance_settings.h"

namespace {

// An unset or empty setting gives the fallback. Text that does not begin with a number gives 0,
// because atoi reads it, so a font size of "big" ends up as 0 and not as 12.
int number_or(const char *name, int fallback) {
    const std::string v = setting_text_or(name, "", kSettingValueMax);
    return v.empty() ? fallback : std::atoi(v.c_str());
}

}  // namespace

SplashSettings read_splash_settings(void) {
    SplashSettings s;
    s.enabled = setting_upper("SPLASH_WINDOW_ENABLE") == "YES";
    s.sleep_ms = number_or("SPLASH_WINDOW_SLEEP", 0);
    s.bitmap = setting_text_or("SPLASH_WINDOW_BITMAP", "", kSettingValueMax);
    const std::string face = setting_text_or("SPLASH_WINDOW_FONT_NAME", "", kSettingValueMax);
    // An empty name leaves the face that the struct starts with.
    if (!face.empty()) s.font_name = face;
    s.font_size = number_or("SPLASH_WINDOW_FONT_SIZE", 12);
    s.bold = setting_upper("SPLASH_WINDOW_FONT_BOLD") == "YES";
    s.italic = setting_upper("SPLASH_WINDOW_FONT_ITALIC") == "YES";
    s.underlined = setting_upper("SPLASH_WINDOW_FONT_UNDERLINED") == "YES";
    parse_setting_colour(setting_text_or("SPLASH_WINDOW_TEXT_COLOR", "", kSettingValueMax), &s.text_colour);
    return s;
}

// For a stored window at x 100 with width 1000 and a picture 400 wide, x is 500 + 100 - 200 = 400.
// When the main window starts maximised, x and y are not written, so the caller must look at
// *centre_on_desktop before using them.
void splash_position(int picture_width, int picture_height, int *x, int *y, bool *centre_on_desktop) {
    const RootWindowSettings root = read_root_window_settings();
    *centre_on_desktop = root.start_maximized;
    if (root.start_maximized) return;
    *x = root.width / 2 + root.x - picture_width / 2;
    *y = root.height / 2 + root.y - picture_height / 2;
}

// A 400 x 300 picture gives the band {16, 224, 368, 64}, which ends at 288.
SplashBand splash_text_band(int width, int height) { return {16, height - 76, width - 32, 64}; }
