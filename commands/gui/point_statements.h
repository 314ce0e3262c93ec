// The point statements of the GUI family: SERIES (points clicked into
// successive point variables), EMBRACE (a rectangle as two points), SLIDE
// (one of a set of points picked and dragged) and WHERE (point
// variables labelled at their places). Designators and ranges are gathered
// by the grammar's actions; the display's input operations read the
// points.
#pragma once

#include <string>
#include <vector>

#include "commands/gui/cursor_statements.h"

// The point variables named by a statement's list, in order.
std::vector<VariableSlot> &point_list();
void gst_point_list_reset(void);
// One point variable or element.
void gst_point_list_add(const char *name, int index);
// The elements first..last of a point array (last below 1: to its end).
void gst_point_list_add_elements(const char *name, int first, int last);
// Point variables from one name to another with the same stem, by their
// numeric suffixes (P1\P4: P1, P2, P3, P4).
void gst_point_list_add_names(const char *from, const char *to);

// The name that follows a point variable: the element index, or else the
// numeric suffix of the name, increased by one (P9 -> P10, A -> A1).
VariableSlot next_point_name(const VariableSlot &slot);

// SERIES: points clicked (or digitised with "g") into the first point
// variable (default P1) and the ones after it until the input ends; with a
// count variable the last name's number is stored in it.
void gst_series(void);
// EMBRACE's point variables: the first and the second corner.
void gst_embrace_corner(const char *name, int index);
// EMBRACE: a rectangle's two corners into two point variables (default P1
// and the name after the first); with "c" the first corner is the current
// point.
void gst_embrace(void);
// SLIDE: one of the points of the list (at most 200) picked and dragged to
// a new place; the new place goes into the point variable when one was
// given.
void gst_slide(const char *name, int index);
// WHERE: the listed point variables labelled (all == 1 or an empty list:
// every point variable and point-array element), the vane drawn for the
// whole set, and the output flushed.
void gst_where(int all);
