// The end profile of a fillet across the end face beyond a plain corner:
// one piece per facet of the round, each laid along the line from where
// the last piece stopped to where the facet's generator line meets the end
// face, walked through the face's intervals along that line; then the old
// corner between the profile and the end vertex goes.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/loop/blend_state.h"

// What one profile step carries from piece to piece.
struct FilletProfileStep {
    IntervalNode *intervals = nullptr;  // of the current line in the current face
    int k = 0;                          // profile index the piece's edges get
    int last = 0;                       // the last step: it must end at side 2's tangent-line vertex
    int32_t v2 = 0;                     // side 2's tangent-line vertex
    int32_t face = 0;                   // the face the line runs in
    double length = 0;                  // of the current line
    double target[3] = {0, 0, 0};       // where the step is to end
    double normal[3] = {0, 0, 0};       // plane of a face a piece cuts off
    int32_t edge = 0, vertex = 0;       // current profile edge and vertex
    int32_t first_edge = 0, first_vertex = 0;
    int32_t made_face = 0;              // the face the last piece cut off, 0 none
    int crossed = 0;                    // the piece left the face
    int done = 0;                       // the piece reached the target
};

// One piece of a profile step along the first interval of the current
// line: to the target when it lies inside the face (a new edge into the
// face), else to the face's boundary (an edge across the face to a vertex
// there, splitting the boundary edge when needed). 1 with the state moved
// on; 0 after a message, or silently when the line does not start at the
// current vertex.
int fillet_profile_step(SolidDefinition *def, FilletProfileStep *st);

// The profile across end face f (normal n0) at end vertex v, from side 1's
// tangent-line vertex t1 through points (n + 1 of them, 3 doubles each,
// the first and last at t1 and t2) to side 2's tangent-line vertex t2.
// The profile's vertices into *ids; the corner
// between it and v joins the strip face. 0 after a message.
// A step whose piece leaves the face short of its target goes on in the
// next face (fillet_next_face) towards where its generator line, through
// the step's point along generators' direction (3 doubles per point),
// meets that face's plane; without generators there is no next face.
int fillet_make_profile(SolidDefinition *def, int32_t v, int32_t f, const double n0[3], int32_t t1, int32_t t2,
                        const std::vector<double> &points, int n, std::vector<int32_t> *ids,
                        const std::vector<double> &generators = {});

// The face a profile step goes on in after its piece left faces left[0]
// and left[1] (the face and the part it cut off) at vertex, point c, short
// of the target: of the other faces at the vertex with a tag that is not
// negative (not the round's own), those into which the direction from c
// to where the generator line (line_point along line_dir) meets the
// face's plane points, the one that turns least from profile_dir (and not
// back). 1 with *face and its normal; 0 when none qualifies (nothing
// printed).
int fillet_next_face(const SolidDefinition *def, int32_t vertex, const int32_t left[2], const double c[3],
                     const double line_point[3], const double line_dir[3], const double profile_dir[3],
                     int32_t *face, double normal[3]);

// The profile of an end whose round runs on past the end face's old
// outline (an inside round filling a corner the end face does not reach):
// laid from t1 point by point to t2 in face f, which grows by the corner;
// the rest as fillet_make_profile. 0 after a message.
int fillet_grow_profile(SolidDefinition *def, int32_t v, int32_t f, const double n0[3], int32_t t1, int32_t t2,
                        const std::vector<double> &points, int n, std::vector<int32_t> *ids);

// Removes the old corner at end vertex v between the new profile and the
// tangent lines' vertices t1 and t2: the chain of old edges from the edge
// v-t1 at v (fillet_kill_chain), so that the corner face cut off by the
// profile joins the strip face and the edge from v to t2 goes with v. 0
// after a message.
int fillet_kill_redundant(SolidDefinition *def, int32_t v, int32_t t1, int32_t t2, int32_t corner_face);

// Removes old edges one after the other from edge (at vertex), turning
// round the chain's vertex in sense (as brep_edge_from_edge): an edge
// between two faces goes with the face that is not strip (it joins the
// strip); an edge with one loop on both sides goes with its loose end, and
// the chain moves on to its other end. It stops at an edge of a profile
// (non-zero profile index), or once an edge ending at stop is gone. 0
// after a message.
int fillet_kill_chain(SolidDefinition *def, int32_t edge, int32_t vertex, int sense, int32_t strip, int32_t stop);
