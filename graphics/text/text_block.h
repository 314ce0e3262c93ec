// Text blocks: a block of lines placed at a 3D reference point with a
// height, width factor, angle, justification and placement code, laid out
// with the frame of text_box_size, oriented in the plane of the principal
// view, turned upright unless the upside-down switch is on, drawn line by
// line through draw_stroke_text with an optional underline and frame, and
// lines "$name" that include a text file of the allowed folders. Every
// exported argument passes by pointer.
#pragma once

extern "C" {
// Draws one block. placement: font number placement / 256 (negative: font
// 0), low byte odd = frame, 2 or more = underline. lengths are the expanded
// line lengths (positive) and text their bytes one after the other;
// display_lines and widest come from the expansion. aligned: the row shift
// of aligned texts applies. upright: the angle is normalised first.
// *drawn := 1 when something was drawn.
void draw_text_block(const double reference[3], const double *height, const double *width, const double *angle,
                     const int *placement, const int *justification, const int *line_count, const int *lengths,
                     const char *text, const int *pen, const int *aligned, const int *display_lines,
                     const int *widest, const int *upright, int *drawn);
// 1 when a block at angle turn (radians) is drawn turned half round, so
// that it reads upright (it would read leftwards or straight down), unless
// the upside-down switch is on.
int text_turned_upright(double turn);
// The 3D text direction and up vector of the principal view kind in the
// view mask (bits most significant first), the direction reversed for
// angles between 90 and 270 degrees.
void set_text_direction_for_views(const unsigned char *view_mask, const double *angle);
void set_text_direction_first_view(const unsigned char *view_mask, const double *angle);
// The base-line direction and plane normal of a text at angle t in the
// principal view kind (1..6); 0 for other kinds.
int text_direction_of_view(int view_kind, double angle, double direction[3], double normal[3]);
}
