// An end of an edge fillet where an earlier round already takes off the
// corner: the end vertex lies on the earlier round's tangent line in one
// face of the edge and on its end arc in the other. When the earlier round
// has the new one's radius and facet count and meets it square, each
// generator line of the new round meets the earlier round on one of its
// generator edges, and the new round's end profile runs across the earlier
// round's facets from one such edge to the next, ending at the vertex
// where the earlier round's arc leaves the other face. The part of the
// earlier round beyond that profile goes with the corner.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletRoundEnd {
    int line_index = 0;       // round index (0 or n) of the side on the earlier tangent line
    int32_t line = 0;         // the earlier round's tangent-line edge from the end vertex
    std::vector<int32_t> arc;         // end arc vertices from the end vertex (n + 1)
    std::vector<int32_t> generators;  // generator edge down from arc vertex j (0 at both ends)
    std::vector<int32_t> facets;      // facet of the earlier round beyond arc chord j (1 .. n)
    int32_t tag = 0;                  // the earlier round's face tag
    int32_t arc_face = 0;             // the face the earlier round's end arc lies in
};

// Whether the end at vertex v (wings w1 in face f1 and w2 in f2, end face
// a facet of an earlier round) is the corner an earlier round of at most
// n facets takes off: one wing its tangent line, the other the first chord
// of its end arc. 1 with *end's records filled (the arc may have any count
// up to n + 1 vertices); 0 when it is not (nothing printed). With
// cut_short the arc may also end where a later round crossed it (the
// edge down from its last vertex the crease between the two rounds'
// facets): enough for an end that needs only the arc's first chord.
int fillet_round_end_walk(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                          int32_t f2, int32_t end_face, int n, FilletRoundEnd *end, bool cut_short = false);

// Whether the end at vertex v (wings w1 in face f1 and w2 in f2, end face
// a facet of an earlier round) is such an end. 1 with *end and the
// profile points (3 (n + 1) doubles, round index order) filled; 0 when it
// is not (nothing printed, nothing changed).
int fillet_round_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletRoundEnd *end,
                           std::vector<double> *profile);

// Lays the end profile across the earlier round's facets (line_vertex: the
// new round's tangent-line vertex split off the earlier tangent line) and
// removes the corner beyond it: the facets' cut-off parts join the strip
// face, the earlier arc and the vertices on it go. The profile's vertices
// into *ids in round index order. 0 after a message.
int fillet_round_end_profile(SolidDefinition *def, const FilletRoundEnd &end, int n, int32_t line_vertex,
                             const std::vector<double> &profile, std::vector<int32_t> *ids);
