// The inquiry tables of the command language (SYS, FRAG, COL and the eye
// point): numeric, text and point inquiries by code, the two switches of a
// fragment and the colour of a pen. Numeric and text codes run from 1 to
// kHighestInquiryCode, point codes to kHighestPointInquiryCode; what each
// code answers is listed in graphics/inquiry_tables.h.
#pragma once

#include "graphics/inquiry_tables.h"

// Fragments 1..kFragmentCount (the 256 layers of the layer masks).
constexpr int kFragmentCount = 256;

extern "C" {
// Numeric inquiry n: *count values (at most 14) and *status 1. Failure
// (n outside 1..kHighestInquiryCode): *status 3,
// *count 0, the kernel status word 3 and message (2,1) followed by n
// (unless messages are suppressed).
void inquire_value(int n, int *count, double values[14], int *status);
// Text inquiry n (133 bytes, zero-terminated). Returns the length; failure
// as inquire_value.
int inquire_text(int n, int *length, char *text, int *status);
// Point inquiry n: *count points (at most 14) and *status 1; failure (n
// outside 1..kHighestPointInquiryCode) as inquire_value.
void inquire_points(const int *n, int *count, double points[14][3], int *status);
// The visible and the treatable switch of fragment n (1..256): bit n - 1 of
// the layer mask and of the second layer mask; status 0. Otherwise status
// 3, message (2,1) and n, the switches left alone.
void inquire_bit_status(const int *n, int *visible, int *treatable, int *status);
// Red, green and blue of pen n (-1 the background .. 255) in percent;
// otherwise status 3, the kernel status word 3, message (2,1) and n.
void get_colour_rgb(const int *n, double rgb[3], int *status);
// The eye point of the current view.
void get_eye_point(double point[3]);
}
