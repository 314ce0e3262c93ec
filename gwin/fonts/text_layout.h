// Texts laid out by Pango in a described font: the one place where the
// graphics windows turn a face, a size and a style into glyphs, for drawing
// and for measuring alike. Pango (and the GLib and shaping libraries it
// pulls in) is loaded when the first text is laid out, not at start.
#pragma once

#include <cairo.h>

#include <string>

#include "gwin/fonts/font_description.h"

// A layout of UTF-8 text in the font on a Cairo context.
class TextLayout {
public:
    // Lays the text out; the layout is empty when Pango cannot be loaded
    // (an "(E) " line said so on the first try).
    TextLayout(cairo_t *cr, const FontDescription &font, const std::string &utf8);
    ~TextLayout();
    TextLayout(const TextLayout &) = delete;
    TextLayout &operator=(const TextLayout &) = delete;

    explicit operator bool() const { return layout_ != nullptr; }
    // Its size in pixels (0 x 0 for an empty layout).
    void pixel_size(int *width, int *height) const;
    // Draws it at the context's current point with its current source.
    void show(cairo_t *cr) const;

private:
    void *layout_ = nullptr;
};

// The pixel width and height of UTF-8 text in the font; false when the text
// is empty, the font's height is below 1 or Pango cannot be loaded (the
// outputs are left alone).
bool measure_text(const FontDescription &font, const std::string &utf8, int *width, int *height);

// Gives back Pango's font map at the end, when Pango was loaded at all.
void text_layout_release();
