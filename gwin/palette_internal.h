// The display the palette is made for: with a palette (has_palette) its
// size is palette_entries, else colours; 0 or less, or above 4096, gives
// 4096. The displays here are the off-screen windows, true colour (no
// palette, -1 colours); shared only with the palette's test support,
// which stands in other displays.
#pragma once

struct PaletteDisplay {
    int has_palette = 0;
    int palette_entries = 0;
    int colours = -1;
};

namespace gwin_internal {
extern PaletteDisplay g_palette_display;
}
