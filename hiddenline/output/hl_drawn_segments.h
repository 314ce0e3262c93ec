// Drawing the segments of a hidden-line picture once each: an edge shared
// by two faces (of one solid, or two pieces of one face) is drawn by the
// first that reaches it, so the screen and the plot file get it once.
#pragma once

#include <set>
#include <tuple>

#include "hiddenline/hl_records.h"

class HlDrawnSegments {
public:
    // Draws p-q with the pen word unless it is not positive or the same
    // segment in the same pen was drawn before; *new_stroke says whether the
    // next piece must start with a move (after a gap or a hidden piece).
    void piece(const HlPoint *p, const HlPoint *q, int pen, bool hidden, bool *new_stroke);

private:
    using Key = std::tuple<long long, long long, long long, long long, int>;
    std::set<Key> seen_;
};
