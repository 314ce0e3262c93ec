// The end of an edge fillet at a concave corner of a face's outline (the
// inside corner of an L-shaped block's top, or one of any opening) where
// an earlier round along the other edge there already runs on to the
// wall: the end vertex lies on the earlier round's tangent line in one
// face and on its end arc in the other, but the new round's generator
// lines meet the earlier round's surface beyond that arc, inside the
// solid. What is left is what lies under either round carried on past the
// corner: the two rounds meet along a crease where their facets cross,
// the earlier round's facets are carried on past their end arc to it, its
// tangent line too, and the wall between the arc and the corner goes.
// Rounds of one size meet in a mitre, on the plane halving the walls; a
// new round of another radius or facet count meets the earlier one along
// a bent crease, which has a corner at every generator of either round.
// A new round reaching deeper than the earlier one carries the crease on
// down the earlier round's wall, which grows past the inside edge.
// Either round's radius may vary along its edge: its generator lines then
// slope, and each corner of the crease is where a generator line of one
// round meets a facet of the other (or the earlier round's wall below it).
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/brep_records.h"

struct FilletMitreEnd {
    FilletRoundEnd earlier;
    // The crease from the shared face down to where the new round's other
    // tangent line meets the earlier arc: 3 doubles a corner, and per
    // corner the new round's index of the generator through it (-1 none)
    // and the earlier arc position j of the generator through it (-1 none).
    std::vector<double> crease;
    std::vector<int> by_new, by_old;
    int last_chord = 0;          // earlier arc chord (1 ..) the crease ends on or at the end of
    int32_t bottom_vertex = 0;   // the arc vertex the crease ends at; 0: inside chord last_chord
    double bottom[3] = {0, 0, 0};  // the crease's last corner
    // When the new round reaches deeper: the inside edge down from the
    // arc's far vertex that the crease ends on, between the earlier
    // round's wall and the arc's face.
    int32_t inside_edge = 0;
    size_t corners() const { return by_new.size(); }
    const double *at(size_t c) const { return &crease[3 * c]; }
};

// Whether the end at vertex v (wings w1 in face f1 and w2 in f2, end face
// a facet of an earlier round) is such a corner: both rounds' tangent
// lines on the shared face lie in it, a new round reaching deeper than
// the earlier one ends on the inside edge below the arc, and every corner
// of the crease lies beyond the earlier round's end arc. 1 with *end and the profile (the crease's
// corners on the new round's generators, 3 (n + 1) doubles, round index
// order) filled; 0 when it is not (nothing printed); -1 after
// "interference detected" when an edge of the solid reaches into the
// wedge the rounds take off beyond the earlier round's end.
int fillet_mitre_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletMitreEnd *end,
                           std::vector<double> *profile);

// The vertex the new round's tangent line on the arc's side ends at: the
// arc vertex there, or a new one splitting the arc chord or the inside
// edge below it. 0 after a message.
int fillet_mitre_end_bottom(SolidDefinition *def, const FilletMitreEnd &end, int32_t *vertex);

// Lays the crease from t1 (the new round's point 0) to t2 (point n, one
// of them the bottom vertex, the other grown from the end vertex along
// the earlier tangent line) across the strip face *strip, which runs up
// to the earlier round's end arc; the piece between the arc and the crease
// is shared out to the earlier round's facets and the arc's vertices go.
// *strip becomes the part left for the new round's facets, the crease's
// corners on its generators into *ids (round index order). 0 after a
// message.
int fillet_mitre_end_build(SolidDefinition *def, const FilletMitreEnd &end, int n, int32_t *strip, int32_t t1,
                           int32_t t2, std::vector<int32_t> *ids);
