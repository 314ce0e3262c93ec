// The sheet-metal display settings read from the settings store.
#include "commands/settings/sheet_metal_display.h"

#include <string>

#include "kernel/state/settings.h"
#include "model/api/api_settings.h"

namespace {

// Keeps one program-wide copy of the sheet-metal display settings, which shm_settings_reload fills
// from the settings store and sheet_metal_display hands out by reference. Until the first reload
// it holds the zero defaults.
SheetMetalDisplay g_display;

// Indexed by SheetMetalLine, so the names must stay in the order of that enum.
const char *const kPenSettings[kShmLineKinds] = {"SHM_PEN_BEND",   "SHM_PEN_THICKNESS", "SHM_PEN_SHARP",
                                                 "SHM_PEN_SPLIT",  "SHM_PEN_OFFSET",    "SHM_PEN_FIXED",
                                                 "SHM_PEN_CONTOUR"};

int switch_setting(const char *name) {
    const std::string v = setting_text_or(name, "", kSettingValueMax);
    return !v.empty() && (v[0] == 'y' || v[0] == 'Y');
}

}  // namespace

const SheetMetalDisplay &sheet_metal_display() { return g_display; }

void shm_settings_reload() {
    SheetMetalDisplay d;
    d.lamina_display = switch_setting("SHEET_LAMINA_DISPLAY");
    d.coloured_lamina = switch_setting("COLOURED_LAMINA");
    for (int k = 0; k < kShmLineKinds; ++k) {
        const std::string v = setting_text_or(kPenSettings[k], "", kSettingValueMax);
        int pen = 0, dash = 0;
        pair_from_text(v.c_str(), &pen, &dash);
        // Pen and dash are checked separately: "300,4" gives pen 0 but keeps dash 4.
        d.pen[k] = pen >= 1 && pen <= 255 ? pen : 0;
        d.dash[k] = dash >= 1 && dash <= 8 ? dash : 0;
    }
    // The copy is replaced whole, so a setting since removed falls back to 0.
    g_display = d;
}
