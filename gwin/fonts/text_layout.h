// Texts laid out by Pango in a described font: the one place where the
// graphics windows turn a face, a size and a style into glyphs, for drawing
// and for measuring alike.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "gwin/fonts/font_description.h"

// A layout of UTF-8 text in the font on the context; the caller unrefs it.
PangoLayout *make_text_layout(cairo_t *cr, const FontDescription &font, const std::string &utf8);
// The pixel width and height of UTF-8 text in the font; false when the text
// is empty or the font's height is below 1 (the outputs are left alone).
bool measure_text(const FontDescription &font, const std::string &utf8, int *width, int *height);
