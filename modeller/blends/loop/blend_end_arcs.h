// The end section of an open chain blend, made as the edge fillet makes
// its end profiles: two conic arcs across the chain's first (or last)
// stretch, one at each end of it, each square to the stretch's mean
// direction. The first lies at the end of the stretch nearer the chain's
// end, through the shallower of the two tracks' end points (the deeper
// one slid back along its track); the second at the stretch's other end,
// through the deeper of its two points. The lines joining matching points
// of the two arcs are the generator lines of the round's facets, and the
// section laid at the end is where they meet the plane the round stops in,
// so that the end strip's facets are the round's own facet planes cut off
// there.
#pragma once
#include <vector>

#include "modeller/blends/loop/blend_conic.h"
#include "modeller/blends/loop/blend_state.h"

struct BlendEndArcs {
    std::vector<double> first, second;  // count + 1 points each, side 1 to side 2
    double axis[3] = {0, 0, 0};         // the stretch's mean direction, into the chain
    ConicFit fit1, fit2;
};

// The two arcs of the end of profile p's stretch (at_start 1: its start,
// the chain's start vertex; 0: its end), count facets each; the arcs go
// to the blend state's point buffers too (the first to the previous
// profile's points, the second to the current one's). 0 after "failed to
// input values for conic building" or "failed to create a conic", or
// without a message when the stretch has no direction or a track cannot be
// slid back square to it.
int blend_end_arcs(const BlendProfile *p, int at_start, int count, BlendEndArcs *out);

// The end section in the plane (unit normal n through q): where each
// generator line meets it. 0 without a message when a line misses the
// plane or lies in it.
int blend_end_section(const BlendEndArcs &arcs, const double n[3], const double q[3], std::vector<double> *section);
