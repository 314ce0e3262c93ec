// The font dialog of the graphics layer (GIF2_choose_font) on the
// toolkit's font chooser.
#pragma once

#include "gwin/fonts/font_description.h"

// Shows the chooser starting at the current font; 1 and the chosen font,
// 0 when the user cancelled.
int wx_font_dialog(const FontDescription &current, FontDescription *chosen);
