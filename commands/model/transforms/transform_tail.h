// The tail that every transform statement may end with: the word "points",
// the word h of the rotations, and a region of items (r=, b=, c=, s=
// followed by two points, a point and a number, or the word j in place of
// the point). The option words are numbered in the housekeeping group's
// range; both transform grammars read them.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

enum TransformTailToken {
    kMwPoints = 4507,
    kMwRegionR = 4508,
    kMwRegionB = 4509,
    kMwRegionC = 4510,
    kMwRegionS = 4511,
    kMwH = 4512,
    kMwJ = 4513,
};

// Registers the tail words of a transform command at its start: "points"
// and the four region words for every transform, h for the rotations.
void register_transform_tail_words(int command);

// The tail's actions.
void tail_points(void);
void tail_h(void);
// A region word (token kMwRegionR ...): the region kind is stored and the
// word j becomes an option word for the region's point.
void tail_region_word(int token);
// The region's operands: two points; a point and a number; j and a number
// (the current point); j alone or twice (asked for interactively).
void tail_region_points(const SemanticValue &first, const SemanticValue &second);
void tail_region_point_number(const SemanticValue &point, double number);
void tail_region_j_number(double number);
void tail_region_interactive(void);
// The first j was read: j may be given once more (j, j).
void tail_region_j(void);
