// The geometry of a picked item handed to the command language: its
// characteristic points to numbered points (P p, P p+1 ...) or the elements
// of a point array, its numeric properties to numbered values or a numeric
// array, its texts to numbered strings or a string array.
#pragma once

#include <string>

// What is wanted and where it goes. A counter of 1 or more starts at that
// numbered variable (P, V, S); a counter below 1 at element abs(counter)
// of the named array.
struct GeometryTargets {
    int points = 0, values = 0, texts = 0;
    int ends_only = 0;  // a vector series gives only its first and last vertex
    int p = 1, v = 1, t = 1;
    std::string point_array, number_array, text_array;
};

// Stores the geometry of the item (see the file comment); the end of an arc
// or pipe nearer to the pick point becomes the current point. 1 done; 0
// when the item does not exist or its type cannot be handed over (IF-error
// 3; what was stored stays).
int extract_item_points(int item_id, const GeometryTargets &targets);

// One picked segment a-b with its pen word and segment value: positions 0
// and 1 a and b, 2 and 3 the nearer and the farther end (the nearer becomes
// the current point); values 0 the segment value, 1 pen, 2 dash, and unless
// the item is a profile 3 the length and 4 the angle in degrees of its
// direction in the xy plane (from the nearer end while the pick-direction
// switch is on, else from a). 1 done.
int extract_segment_points(const GeometryTargets &targets, const double a[3], const double b[3], int pen_word,
                           double segment_value, int profile);

// The pick-direction switch (SET; on at start-up).
int &pick_direction_switch();
