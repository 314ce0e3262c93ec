// Drawing the segments of a hidden-line picture once each: an edge shared
// by two faces (of one solid, or two pieces of one face) is drawn by the
// first that reaches it, so the screen and the plot file get it once. What
// is seen wins over what is hidden: every part is kept until finish(),
// which draws the hidden parts first, leaving out one that lies where a
// seen part lies (an edge seen through one face copy and hidden in
// another, an intersection line on a hidden edge), and then the seen parts
// over them in the order they came.
#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "hiddenline/hl_records.h"

class HlDrawnSegments {
public:
    // Keeps the seen segment p-q with the pen word unless it is not
    // positive or the same segment in the same pen came before; *new_stroke
    // says whether the piece starts a stroke and, on return, whether the
    // next piece must start with a move (after a gap).
    void piece(const HlPoint *p, const HlPoint *q, int pen, bool dashed, bool *new_stroke);
    // Keeps the hidden segment p-q in the hidden pen's word for finish();
    // the next piece starts with a move.
    void behind(const HlPoint *p, const HlPoint *q, int pen, bool dashed, bool *new_stroke);
    // Draws the kept hidden segments that no seen segment covers, each once,
    // then the seen segments.
    void finish();

private:
    using Key = std::tuple<long long, long long, long long, long long, int>;
    using Place = std::tuple<long long, long long, long long, long long>;
    struct Kept {
        HlPoint p, q;
        int pen;
        bool dashed;      // hidden parts: drawn in the dash of the hidden pen
        bool new_stroke;  // seen parts: starts with a move
    };
    Key key(const HlPoint *p, const HlPoint *q, int pen) const;
    std::set<Key> seen_;
    std::set<Place> seen_places_;
    std::vector<Kept> hidden_, seen_parts_;
};
