// Choosing how an open chain blend ends at one end vertex, from what the
// walks round the vertex found on each side (SideConditions): the pairs
// (side-1 condition, side-2 condition) are tried in a fixed order and the
// first that fits the solid gives the end-condition word; the two offset
// tracks are then cut back to the pieces where that pair's conditions
// were found, and those end pieces clipped at the conditions' points.
//
// The side-2 track lies in side-1 faces, so side 1's conditions are found
// on it (and side 2's on the side-1 track). A condition's index counts the
// pieces from the track's end piece inwards: its head at the chain's
// start, its tail at the end.
#pragma once

#include "modeller/blends/fillet/fillet_end_conditions.h"
#include "modeller/blends/loop/blend_end_walk.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/brep_store.h"

// The end-condition word has the bits of the edge fillet's ends
// (FilletEndWord): both take the same kinds of end.

// Checks the pair (a on side 1, b on side 2; 0 intersection, 1 extension,
// 2 projection) and ORs its bit into *word when it fits: attach1 and
// attach2 the sides' attach vertices, normal1 and normal2 their normals,
// convexity1 and convexity2 their last edges' convexities, count1 and
// count2 the counts of the two conditions; d the unit chain direction at
// the end. (1, 1) never fits. 0 only when the test for an earlier fillet
// or the walk round the vertex fails (after its message).
int COMBEND(SolidDefinition *def, BrepLoop *side1_loop, BrepLoop *side2_loop, BrepEdge *end_edge,
            BrepVertex *end_vertex, BrepVertex *attach1, BrepVertex *attach2, const double end_point[3],
            const double d[3], const double normal1[3], const double normal2[3], int convexity1, int convexity2,
            int at_start, int a, int b, int count1, int count2, int *word);

// The pair of an end: drops the intersection conditions the convexity
// changes rule out (side1 and side2 may lose their intersection flags),
// tries the pairs whose flags are both set in the order (0,0), (0,1),
// (0,2), (1,0), (2,0), (1,1), (1,2), (2,1), (2,2), and gives the first
// that sets a bit: *word (started at 0), pair, and the attach outputs of
// that pair (per side: condition 0 no vertex, normal untouched; 1 the
// side's attach vertex and normal; 2 the end vertex and d). 0 after a
// message, also when no pair fits.
int blend_end_pick(SolidDefinition *def, BrepLoop *side1_loop, BrepLoop *side2_loop, BrepEdge *end_edge,
                   BrepVertex *end_vertex, const double end_point[3], const double d[3], int at_start,
                   SideConditions *side1, SideConditions *side2, int *word, int pair[2], BrepVertex **attach1,
                   BrepVertex **attach2, double attach_normal1[3], double attach_normal2[3]);

// Cuts both tracks (heads *side2_track and *side1_track) back to the
// pieces where the pair's conditions were found and clips those end
// pieces at the other side's condition points. At the start the pieces
// before the new end piece are moved behind the tail of a closed track
// and given back (with their intervals) for an open one, and the new end
// piece becomes the head; its interval keeps the part from the cut on,
// re-based to start at 0. At the end the pieces after the new end piece
// are given back and its interval keeps the part up to the cut. 0 with
// no message when a cut falls outside its piece's interval; 0 after a
// message when a track is shorter than its condition's index.
int blend_end_trim(TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
                   const SideConditions &side1, const SideConditions &side2, const int pair[2]);

// One track cut back so that piece is its end piece (as blend_end_trim
// does) and that piece clipped at point. 0 with no message when point
// lies outside the piece's interval.
int blend_track_cut(TgNode **track, TgNode *piece, int closed, int at_start, const double point[3]);
