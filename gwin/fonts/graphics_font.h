// The fonts of the graphics layer: the current graphics font (the font of
// the display pipeline's own texts, made at start and replaced by
// GIF2_create_font and the font dialog), the dynamic-input font, and the
// text measures. Fonts are handles into a table of descriptions, drawn and
// measured through Pango (gwin/fonts/text_layout.h). The C entries the
// plug-ins call are declared in gwin/public/velko_gwin.h.
#pragma once

#include "gwin/fonts/font_description.h"
#include "gwin/public/velko_gwin.h"

// The font dialog of the windowed shell: shows the dialog starting at the
// current font; 1 and *chosen filled when the user chose a font, 0 when
// the dialog was cancelled.
using FontDialog = int (*)(const FontDescription &current, FontDescription *chosen);
// Installs the dialog (null: none, the text-only mode).
void gwin_set_font_dialog(FontDialog dialog);

// The description of a font handle; null for an unknown handle.
const FontDescription *font_description(int handle);
// The current graphics font and its handle.
const FontDescription &graphics_font();
int graphics_font_handle();
// The handle of the dynamic-input font: the one the last
// GIF2_dynainput_font made, made now when none was.
int dynamic_input_font_handle();
// Back to the start-up graphics font, the dynamic-input font forgotten.
void graphics_fonts_reset();

extern "C" {
// The width and height of a text in the font of a handle; (800, 24) when
// it can't be measured.
void GIF2_text_extent(const char *text, int font, int *width, int *height);
// Makes the dynamic-input font again from DYNAINPUT_FONT (default "MS Sans
// Serif") and DYNAINPUT_FONT_SIZE (default 9) and returns its handle.
int GIF2_dynainput_font(void);
}
