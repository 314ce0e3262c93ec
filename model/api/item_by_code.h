// The three inquiries of an item by id and code number that the scripting
// layer's description dictionaries read: values (numbers), points and texts.
// Unlike the exported inqvv, inqvp and item_text_ref they deliver their
// results whole, however long (no caller buffer to overrun), and print
// nothing.
#pragma once

#include <string>
#include <vector>

// The numbers of value code 1..43 of the item of the active workspace with
// the id (codes 33..36 and above 43 succeed with no number). false when no
// item has the id or the code cannot be answered for the item (the shape
// layer's descriptions while that layer gives none).
bool item_value_by_code(int id, int code, std::vector<double> *values);

// The points of kind 1..4 (x, y, z each) of the item with the id: all of
// them, or only the first. An item or kind that gives none delivers the
// single point (0, 0, 0). false when no item has the id or the points
// cannot be had (shape-layer surfaces and curves).
bool item_points_by_code(int id, int code, bool all, std::vector<double> *points);

// The text of code 1, 2, 5, 7 or 8 of the item with the id as a name part
// and a value part (code 7: the words of the two vertical types of a
// dimension, such as "tbo", empty for none; every other code gives its
// whole text as the name part and an empty value part). An item without that text gives two empty parts. false when no
// item has the id.
bool item_text_by_code(int id, int code, std::string *name, std::string *value);

// Pen, dash and thickness (1-based, as value code 7 gives it) of a vector
// series with the id, from its first segment that draws (the opening
// vertex is a move and carries no pen). false when no item has the id, it
// is no vector series or no segment of it draws.
bool series_pen_by_id(int id, int *pen, int *dash, int *thickness);
