// The working records of the tessellation of curved items: parameter
// points, mesh edges (split into chains of pieces), patch sides and patches,
// their four pools (reset after every item, freed with the tile), the one
// curve and the one surface being tessellated with their evaluators and
// set-up routines, and the region codes that place a point against the
// tile's window and depth limits. Everything is in the hidden-line frame.
#pragma once

#include <cstdint>

#include "hiddenline/hl_records.h"

struct TessPatch;

// A point of the mesh. u = -1 marks a pole or apex.
struct TessPoint {
    TessPoint *next;  // the item's point list (newest first)
    double u, v;
    HlPoint *point;
    uint32_t generation;  // 1 in the first mesh; max of the ends + 1 when inserted
    uint32_t codes;       // bits 0-4 window x, 5-9 depth, 10-14 window z
};

// Bits of TessEdge::flags.
constexpr uint32_t kTessOutline = 1u << 0;
constexpr uint32_t kTessAtStart = 1u << 1;
constexpr uint32_t kTessSmooth = 1u << 2;
constexpr uint32_t kTessForwardAway = 1u << 3;
constexpr uint32_t kTessForwardEdgeOn = 1u << 4;
constexpr uint32_t kTessBackwardAway = 1u << 5;
constexpr uint32_t kTessBackwardEdgeOn = 1u << 6;

// One piece of a mesh edge.
struct TessEdge {
    TessEdge *next_piece;
    TessEdge *previous_piece;
    TessPoint *start, *end;
    TessPatch *forward, *backward;  // the patches running along it, and against it
    uint32_t pen;                   // bits 0-7 colour, 8-11 dash, 12-15 thickness, 16-23 fragment
    int32_t item;
    uint32_t flags;
};

// Bits of TessSide::flags: the start or end point's u is taken plus 2 pi.
constexpr uint32_t kTessWrapStart = 1u << 0;
constexpr uint32_t kTessWrapEnd = 1u << 1;

// A side of a patch loop or a segment of a curve chain. edge: the first
// piece, in the chain's own direction, of the pieces covering the side.
struct TessSide {
    TessSide *next, *previous;
    TessPoint *start, *end;
    TessEdge *edge;
    uint32_t flags;
};

// Bits of TessPatch::flags.
constexpr uint32_t kTessThreeSided = 1u << 0;
constexpr uint32_t kTessLive = 1u << 1;

struct TessPatch {
    TessSide *head;
    TessPatch *children[4];
    uint32_t flags;
};

// The surface being tessellated: 2 torus, 3 ellipsoid, 4 cone or cylinder.
struct TessSurface {
    double origin[3] = {0, 0, 0};
    double second[3] = {0, 0, 0};  // Z for the torus and the ellipsoid, the end centre for the cone
    double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double r1 = 0, r2 = 0;
    int kind = 0;
    int split_mode = 0;  // 1: patches are split across u only
};

// The circle being tessellated.
struct TessCircle {
    double origin[3] = {0, 0, 0};
    double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double radius = 0, sweep = 0;
    int kind = 0;
};

TessSurface &tess_surface();
TessCircle &tess_circle();

// Region codes of one coordinate against a pair of bounds.
constexpr uint32_t kRegionBelow = 1;
constexpr uint32_t kRegionAtLower = 2;
constexpr uint32_t kRegionAbove = 4;
constexpr uint32_t kRegionAtUpper = 8;
constexpr uint32_t kRegionInside = 16;
uint32_t tess_region_code(double value, double lower, double upper);
// The three codes of a position (window x, depth, window z) packed as in
// TessPoint::codes.
uint32_t tess_position_codes(const double p[3]);
// Whether a set of points whose codes are OR-ed into codes is outside on
// at least one axis (every point at or above an upper bound).
bool tess_codes_outside(uint32_t codes);

// Takes from the pools; null when memory is exhausted. Blocks count into
// the collection's byte counter.
TessPoint *tess_new_point(void);
TessEdge *tess_new_edge(void);
TessSide *tess_new_side(void);
TessPatch *tess_new_patch(void);
// Returns one side to its pool.
void tess_release_side(TessSide *side);
// Re-threads the pools selected by mask (1 points, 2 edges, 4 sides, 8
// patches) onto their free lists; every record of them is invalid after.
void tess_pools_reset(int mask);
// Frees every block of the four pools.
void tess_pools_free(void);

// Gives the point an HlPoint (use count 1) at the position and its region
// codes. 0 when memory is exhausted.
int tess_point_view(TessPoint *point, const double position[3]);
// A new point at (u, v) on *list with the generation and its HlPoint at the
// position; null when memory is exhausted.
TessPoint *tess_make_point(double u, double v, uint32_t generation, const double position[3], TessPoint **list);
// Releases one use of the HlPoint of every point of the list.
void tess_release_point_list(TessPoint *list);

void tess_circle_point(const TessCircle &circle, double angle, double out[3]);
void tess_surface_point(const TessSurface &surface, double u, double v, double out[3]);

// Circle set-up: the initial segment count; angles the contour angles (or
// 0 and pi), *full whether it is a full circle. start null: a full circle.
int tess_circle_setup(const double centre[3], const double normal[3], const double *start, double radius, double sweep,
                      TessCircle *circle, double angles[2], int *full);
// Cone set-up: -1 zero-length axis, 0 no contour (angles 0 and pi), 1 done.
int tess_cone_setup(const double start[3], const double end[3], const double axis[3], double r1, double r2,
                    TessSurface *surface, int cylinder, double angles[2]);
// Torus set-up; the bend angle.
double tess_torus_setup(const double centre[3], const double normal[3], const double start[3], const double end[3],
                        double bend_radius, double tube_radius, TessSurface *surface);
void tess_ellipsoid_setup(const double centre[3], const double axis[3], double radius, double height,
                          TessSurface *surface);

// The four ascending initial parameters about a circle or axis from two
// contour angles c <= e.
void tess_initial_parameters(const double angles[2], double out[4]);

// The interval of a side: us, ue (wrap flags applied, a pole taking the
// other end's u), vs, ve.
void tess_side_interval(const TessSide *side, double *us, double *ue, double *vs, double *ve);
// Sets the wrap flags of the side from the unwrapped parameters its ends
// stand for.
void tess_side_set_wrap(TessSide *side, double us, double ue);

// The pen word of a mesh edge from the colour, dash, thickness and fragment.
uint32_t tess_pen(int colour, int dash, int thickness, int fragment);
