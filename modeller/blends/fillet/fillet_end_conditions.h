// Where a fillet's tangent lines end at one end vertex of the filleted
// edge, and what kind of end that is. Each side (the face of the edge's
// negative loop, then the face of its positive loop) offers up to three
// candidate ends: where the tangent line meets the face's boundary, where
// it meets the line an earlier fillet's neighbouring face cuts into this
// face, and where it meets the perpendicular to the edge through the
// vertex. The chosen candidates clip the tangent lines' intervals and give
// the end-condition word, which names the end's treatment.
#pragma once
#include <cstdint>

#include "modeller/blends/fillet/fillet_tangent_lines.h"
#include "modeller/blends/loop/blend_state.h"

// The candidate ends of one side at one vertex: 0 the face boundary, 1 an
// earlier fillet, 2 the perpendicular through the vertex.
struct FilletCandidates {
    int flag[3] = {0, 0, 0};
    double par[3] = {0, 0, 0};
    double point[3][3] = {};
    int32_t condition_vertex = 0;  // the earlier fillet's vertex (candidate 1)
    int bend = 0;                  // the last boundary edge walked turns out of the solid's side
    int bend_changed = 0;          // the bend differed between two steps
    int steps = 0;                 // boundary edges walked
};

// The end-condition word of one end (one bit): 1 plain corner whose bends
// match the edge, 2 and 4 plain corners otherwise, 8 an earlier fillet on
// side 2, 16 a perpendicular end on side 2, 32 an earlier fillet on side
// 1, 64 a perpendicular end on side 1, 128, 256 and 512 the mixed and
// double perpendicular ends.
enum FilletEndWord {
    kFilletEndPlain = 1,
    kFilletEndShortSide1 = 2,
    kFilletEndLongSide1 = 4,
    kFilletEndFillet2 = 8,
    kFilletEndSquare2 = 16,
    kFilletEndFillet1 = 32,
    kFilletEndSquare1 = 64,
    kFilletEndFillet1Square2 = 128,
    kFilletEndSquare1Fillet2 = 256,
    kFilletEndSquareBoth = 512,
};

// The end's condition: the word and per side the condition vertex (0
// none, the end vertex itself, or an earlier fillet's vertex).
struct FilletEndCondition {
    int word = 0;
    int32_t vertex[2] = {0, 0};
    int condition[2] = {0, 0};  // the candidate chosen on each side
};

// The candidates of side s at vertex v of edge (pv its point, dir the edge
// direction leaving v). 1 with *out filled; 0 after a message.
int fillet_end_candidates(const SolidDefinition *def, const FilletSide &s, const BrepEdge *edge, int32_t v,
                          const double pv[3], const double dir[3], FilletCandidates *out);

// Whether an earlier fillet takes off the corner at v beside loop a (b the
// edge's other loop): 1 with *found set when the walk round the corner
// succeeded; 0 after "failed to get edge from edge" or a missing address.
int fillet_meets_fillet(const SolidDefinition *def, int32_t a, int32_t b, const BrepEdge *edge, int32_t v,
                        int *found);

// The end conditions at v (pv, dir as above; concave for a concave edge):
// both sides' intervals clipped at their chosen ends (the part after the
// end at the edge's start vertex, before it at its end vertex) and the
// word. 0 after a message, or silently when a clip found nothing to keep.
int fillet_end_conditions(const SolidDefinition *def, const BrepEdge *edge, int32_t v, const double pv[3],
                          const double dir[3], int concave, FilletSide sides[2], FilletEndCondition *out);

// What an end's word asks for: a plain corner is smoothed with a sphere
// where two earlier rounds meet there, else closed with an end profile;
// an earlier fillet on one side is joined first; every other end runs the
// round on into the neighbourhood along one side's tangent line.
enum FilletEndKind { kFilletEndProfile = 0, kFilletEndJoin, kFilletEndExtend };
struct FilletEndTreatment {
    FilletEndKind kind = kFilletEndProfile;
    int side = -1;  // the side (0 the first face, 1 the second) joined or run on; -1 none
};
// The treatment of word; kind profile and side -1 for a word that names
// no end (0 or more than one bit).
FilletEndTreatment fillet_end_treatment(int word);
