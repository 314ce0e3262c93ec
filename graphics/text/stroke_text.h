// Texts drawn with stroke fonts, or handed to the device text of the window
// layer: draw_stroke_text lays a text out along its base line from the text
// cursor (the last window point of the window mapping), culls characters
// against the window, draws the glyphs of the visible run in window
// coordinates or, for OpenGL and texts placed in 3D, in model space, and
// writes the run as one text record while a plot file is open. Every
// exported argument passes by pointer.
#pragma once

#include "graphics/text/stroke_font.h"

extern "C" {
// Draws count characters of text from the 1-based position first. direction
// is (cos, sin) of the base line, angle the same angle in radians, height
// the character height (negative: sheet-relative), width the width factor,
// pen a pen word, font the 0-based font number (slot font + 1). The caller
// moved the text cursor to the start (a move of move_draw_world) and, for
// 3D placement, set the 3D text position. *drawn := 1 when anything was
// drawn or written. A text whose font is not loaded (no resident font)
// draws as device text.
void draw_stroke_text(const char *text, int first, int count, const double direction[2],
                      double height, double width, double angle, int pen,
                      int font, int *drawn);
// One glyph in window coordinates at (x, y): cell w h wide, h high along
// direction (cos, sin); the cursor ends one advance further.
void draw_glyph_2d(double x, double y, int code, const double direction[2],
                   double height, double width, int pen, int area, int *drawn);
// One glyph in model space at position with base-line direction u and up
// direction v (no width factor in the shape): to OpenGL vectors while
// drawing goes through OpenGL, else through the view.
void draw_glyph_3d(const double position[3], const int *code, const double u[3], const double v[3],
                   const double *height, const int *pen, const int *area, int *drawn);
// The sheet-relative size rule: a size below 0 becomes -s x sheet scale x
// units factor, or 2 percent of the window's x range while the sheet scale
// is 0; other sizes stay.
double sheet_relative_size(const double *size);
}

// The strokes of one glyph of a font: for each point, its grid position
// (y already signed) and whether it is a move and whether the glyph is in
// clipped mode. false when the code has no glyph. The decoding stops at the
// end of the stroke data whatever the bytes say.
template <class Emit>
bool decode_glyph(const FontArea &font, int code, Emit emit);

template <class Emit>
bool decode_glyph(const FontArea &font, int code, Emit emit) {
    if (font.grid < 1 || code < 0 || code > 255) return false;
    const int start = font.index[code];
    if (start < 1 || start > font.stroke_bytes) return false;
    const bool one_byte = font.grid <= 15;
    const int marker = one_byte ? 15 : 255;
    int at = start - 1, sign = 1;
    bool pen_down = false, clipped = false;
    while (at + (one_byte ? 0 : 1) < font.stroke_bytes) {
        int x, y;
        if (one_byte) {
            x = font.strokes[at] >> 4;
            y = font.strokes[at] & 15;
            at += 1;
        } else {
            x = font.strokes[at];
            y = font.strokes[at + 1];
            at += 2;
        }
        if (x == marker) {
            if (y == marker) break;
            if (y == 0) pen_down = false;
            if (y == 1) sign = 1;
            if (y >= 2) {
                sign = -1;
                clipped = true;
            }
            continue;
        }
        emit(x, sign * y, !pen_down, clipped);
        pen_down = true;
    }
    return true;
}
