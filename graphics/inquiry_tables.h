// The contents of the command language's numeric, text and point inquiry
// tables (what SYS(n) answers): the current attributes of new items, the
// angle unit, the view and its window, the layer and pen counts, the
// interpreter's status words and the model's memory and index counts.
// system_inquiries.cpp checks the ranges and reports; these only fill.
#pragma once

#include <string>

// The highest code of the numeric and of the text table (text code 38 is
// the latch letters), and of the point table.
constexpr int kHighestInquiryCode = 38;
constexpr int kHighestPointInquiryCode = 8;

// Numeric inquiry n (1..kHighestInquiryCode): the values into values (at
// most 14); returns their count, at least 1.
//  1 pen, 2 dash, 3 thickness number, 4 font number, 5 hatch, 6 fill
//  colour, 7 tile, 8 render material, 9 text angle (angle unit),
//  10 character size, 11 text ratio, 12 viewing angle (angle unit),
//  13 justification, 14 default occurrence mask, 15 fragment, 16 boxed,
//  17 underlined, 18 curve approximation, 19 angle unit (1 degrees,
//  2 radians, 3 gradians), 20 view code (as V), 21 view kind, 22 3D view
//  switch, 23 model memory used in percent (as %), 24 drawing scale,
//  25 millimetres in model units, 26 projection distance, 27 window limits
//  (x min, x max, y min, y max), 28 pixels per model unit, 29 number of
//  fragments, 30 highest pen number, 31 decimals of number texts, 32 last
//  status word, 33 IF-error flag, 34 messages suppressed, 35 latch word,
//  36 a command file running, 37 items in PARTITION, 38 items in
//  FOREGROUND.
int numeric_inquiry(int n, double values[14]);

// Text inquiry n (1..kHighestInquiryCode): 1 the release text, 14 the
// model's unit name, 38 the latch letters in force; every other code the
// values of numeric inquiry n as number texts separated by blanks.
std::string text_inquiry(int n, const char *release);

// Point inquiry n (1..kHighestPointInquiryCode): the points (at most 14);
// returns their count.
//  1 eye point (as I), 2 focus point (as F), 3 unit view direction, 4 the
//  view's rotation as three points (its rows), 5 view origin, 6 the view's
//  model box (B1, B2), 7 the window's corners (x min, y min, 0) and
//  (x max, y max, 0), 8 the work plane (origin, first axis, second axis).
int point_inquiry(int n, double points[14][3]);
