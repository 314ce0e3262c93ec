// The records of the 2D polygon clipping engine, its tolerances and its
// pools. The engine works in the (x, z) plane of the hidden-line frame on
// polygons with holes: a region is a chain of contours (the outer one first,
// then its holes), a contour a ring of vertices. Outer contours run
// counter-clockwise (x right, z up) and holes clockwise. Every contour edge
// carries two strands of link nodes, the inner one along the side that faces
// the region's interior and the outer one along the exterior side; the
// crossing joins reconnect the strands of two regions and the traces read
// the boolean results off them.
//
// Points are the use-counted HlPoint records of the scene pools: the engine
// never copies coordinates into its own records.
#pragma once

#include <cstdint>

#include "hiddenline/hl_records.h"

struct ClipContour;
struct ClipLink;

// Bits of ClipVertex::attributes.
enum : uint32_t {
    kClipColourMask = 0xffu,
    kClipThicknessShift = 8,
    kClipThicknessMask = 0xfu << 8,
    kClipFragmentShift = 12,
    kClipFragmentMask = 0xffu << 12,
};

// Bits of ClipVertex::flags.
enum : uint32_t {
    kClipDashMask = 0xfu,
    kClipTraceShift = 4,
    kClipTraceMask = 3u << 4,
    kClipKindShift = 6,
    kClipKindMask = 3u << 6,
    kClipBase = 1u << 9,
    kClipCoincidentCut = 1u << 10,  // kept for the plane split; the engine leaves it alone
    kClipSideQ = 1u << 11,
    kClipFlagsCleared = 0xfffu,  // what a take clears
};

// One node of a contour ring.
struct ClipVertex {
    double parameter;  // 0 for an input vertex; distance along its input edge for a crossing vertex
    HlPoint *point;    // one use counted
    ClipVertex *previous, *next;
    ClipContour *contour;
    ClipLink *inner, *outer;      // the vertex's nodes on the two strands
    uint16_t source_first;        // input point the vertex comes from (polygon operations)
    uint16_t source_second;       // how many input points it stands for
    uint32_t attributes;          // colour, thickness, fragment of the edge that starts here
    uint32_t flags;               // dash, trace mark, edge kind, base, side
};

// A contour: a ring of vertices with its box (xmin, zmin, xmax, zmax).
struct ClipContour {
    double box[4];
    ClipVertex *first;
    ClipContour *next;
    int32_t crossing_mark;  // -2 once a crossing pair was recorded on it
};

// Bit of ClipRegion::flags.
enum : uint32_t { kClipRegionDrawn = 1u };

// A polygon with holes: the first contour is the outer one.
struct ClipRegion {
    ClipContour *first;
    ClipRegion *next;  // links result and hole lists
    void *source;      // hidden-line use: the HlObject it was made from
    uint32_t flags;
};

// A node of a strand. Slot 0 holds the neighbour towards the previous
// vertex, slot 1 the neighbour towards the next vertex; a join writes each
// new connection into the slot on the crossing's side, so that the traces
// follow fixed slots: forward through slot 1, backward through slot 0.
struct ClipLink {
    ClipLink *slot[2];
    ClipVertex *vertex;  // the owner
    int32_t use_count;
};

// Two coincident vertices of a crossing, one of each polygon (Q first).
struct ClipPair {
    ClipVertex *q, *p;
    ClipPair *next;  // next pair of the bucket
    uint32_t done;
};

// Kinds of ClipPolygon::kind.
enum : uint32_t { kClipPolygonRegion = 1, kClipPolygonGroup = 2 };

// An element of a depth-ordered list of polygons.
struct ClipPolygon {
    double ymin, ymax;
    void *body;  // ClipRegion (kind 1) or HlGroup whose children chain ClipPolygons (kind 2)
    void *owner;
    ClipPolygon *next;
    uint32_t kind;
};

// The engine's tolerances, all derived from one base value eps.
struct ClipTolerance {
    double eps = 1e-9;
    double eps2 = 2e-9;          // point coincidence, on-line tests, parameter coincidence
    double eps10 = 1e-8;         // box overlap of contours
    double eps2_squared = 4e-18; // squared-distance coincidence, collinearity sine bound
    double diagonal = 2e-9 * 1.4142135623730951;  // edge boxes, coincidence of edge ends
};

// The tolerances in force (module state: set before every operation).
const ClipTolerance &clip_tolerance(void);
// eps = 1e-7 x the largest extent (x, y, z) of the box.
void clip_set_tolerance_box(const double minimum[3], const double maximum[3]);
// Ten eps = value.
void clip_set_tolerance(double value);

// Field accessors of the packed words.
inline int clip_colour(const ClipVertex *v) { return int(v->attributes & kClipColourMask); }
inline int clip_thickness(const ClipVertex *v) { return int((v->attributes & kClipThicknessMask) >> kClipThicknessShift); }
inline int clip_dash(const ClipVertex *v) { return int(v->flags & kClipDashMask); }
inline int clip_trace_mark(const ClipVertex *v) { return int((v->flags & kClipTraceMask) >> kClipTraceShift); }
inline void clip_set_trace_mark(ClipVertex *v, int mark) {
    v->flags = (v->flags & ~kClipTraceMask) | ((uint32_t(mark) << kClipTraceShift) & kClipTraceMask);
}
inline bool clip_is_base(const ClipVertex *v) { return (v->flags & kClipBase) != 0; }
inline bool clip_is_q(const ClipVertex *v) { return (v->flags & kClipSideQ) != 0; }
// Sets colour, thickness and dash (edge pen) of a vertex, keeping the rest.
void clip_set_pen(ClipVertex *v, int colour, int dash, int thickness);
// Copies colour, thickness, fragment and dash from one vertex to another.
void clip_copy_pen(ClipVertex *to, const ClipVertex *from);

// Takes: a cleared record (boxes empty, depth ranges empty), or null when no
// block can be had (the allocator has reported it). Block bytes are added
// to hl_state().bytes_used.
ClipVertex *clip_vertex_new(void);
ClipContour *clip_contour_new(void);
ClipRegion *clip_region_new(void);
ClipLink *clip_link_new(void);
ClipPair *clip_pair_new(void);
ClipPolygon *clip_polygon_new(void);

// Releases: each accepts null. A vertex drops its point's use and its two
// links; a contour releases its ring; a region its contours (not the
// regions chained behind it); a link drops one use and goes back at zero; a
// polygon its body.
void clip_vertex_release(ClipVertex *vertex);
void clip_contour_release(ClipContour *contour);
void clip_region_release(ClipRegion *region);
// Releases a region list chained through next.
void clip_region_list_release(ClipRegion *first);
void clip_link_release(ClipLink *link);
void clip_polygon_release(ClipPolygon *polygon);

// Puts every pair back on the free list (blocks kept).
void clip_pairs_reset(void);
// Frees every block of the six pools.
void clip_pools_free(void);

// Widens the contour's box by (x, z).
void clip_contour_widen(ClipContour *contour, double x, double z);
// Number of vertices of the ring.
int clip_contour_count(const ClipContour *contour);
// Links v into the contour's ring right after the vertex after (the ring's
// only vertex when the contour is empty; after is then ignored) and sets its
// contour. Inserting after first->previous appends.
void clip_ring_insert_after(ClipContour *contour, ClipVertex *after, ClipVertex *v);
// Appends a new base vertex with a new point (x, y, z) at the end of the
// ring (before first) and widens the box; null when no record can be had.
ClipVertex *clip_contour_append(ClipContour *contour, double x, double y, double z);
// Unlinks a vertex from its ring (the contour's first moves on when needed)
// and releases it.
void clip_vertex_remove(ClipVertex *vertex);
