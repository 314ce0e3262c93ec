// The shared state of one blend and its pooled working records: the
// selected chain (marks written into the solid's class words), the point
// buffers of the cross-sections, the offset-track crossings and the
// cross-sections themselves. One blend is prepared or computed at a time;
// every blend routine reads this state instead of passing it on. The
// intervals of a line inside a face are the kernel's own interval records
// from its interval pool.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/boolean/bool_records.h"
#include "modeller/brep_records.h"

using IntervalNode = Interval;

// Class words written by the selection: an edge of the chain running with
// the blend direction, against it, and a vertex on the chain.
constexpr int32_t kBlendEdgeForward = 6;
constexpr int32_t kBlendEdgeBackward = -6;
constexpr int32_t kBlendVertexOnChain = 6;

// One face crossing of an offset track.
struct TgNode {
    BrepFace *fp;
    int32_t flags;
    double norm[3];     // unit normal of fp
    IntervalNode *ivp;  // the stretch of the offset line inside fp
    TgNode *prev;
    int32_t face_word;  // travels with fp when a crossing is copied
    int32_t ver1;       // vertex id
    int32_t spare;
    TgNode *next;
};

// One cross-section of the blend, in a doubly linked list along it.
struct BlendProfile {
    BrepFace *neg_face, *pos_face;
    double neg_norm[3], pos_norm[3];
    double axis[3];  // unit normal of the section plane
    double neg_in[3], pos_in[3];
    double neg_pnt[3], pos_pnt[3];
    double angle, radius;
    IntervalNode *neg_ivp, *pos_ivp;
    BlendProfile *prev;
    BlendProfile *next;
};

// The selected chain and the segment added last (null when unset).
struct BlendSelection {
    BrepEdge *sel_start_edge = nullptr;
    BrepVertex *sel_start_vertex = nullptr;
    BrepEdge *sel_end_edge = nullptr;
    BrepVertex *sel_end_vertex = nullptr;
    BrepEdge *last_start_edge = nullptr;  // null: nothing to undo
    BrepVertex *last_start_vertex = nullptr;
    BrepEdge *last_end_edge = nullptr;
    BrepVertex *last_end_vertex = nullptr;
};

struct BlendState {
    BlendSelection selection;
    int32_t blend_start_edge_id = 0, blend_end_edge_id = 0;
    int32_t blend_start_vertex_id = 0, blend_end_vertex_id = 0;
    int blend_open = 0;
    int blend_concave = 0;
    BrepShell *blend_shell = nullptr;
    double blend_angle_step = 0;
    int profile_point_count = 0;
    std::vector<double> prev_profile_points, cur_profile_points;  // 3 doubles a point
    int cur_profile_capacity = 0;
    int cur_profile_count = 0, prev_profile_count = 0;
    BrepShell *profile_shell = nullptr;
    BrepFace *profile_face = nullptr;
};

// The one blend state of the program.
BlendState &blend_state();

// The relative comparisons of the blends: v is zero when |v| is within
// (|v| + 1) times the tolerance (scale 10 for the tenfold form).
bool blend_zero(double v, double scale = 1.0);
bool blend_positive(double v, double scale = 1.0);
bool blend_negative(double v, double scale = 1.0);
bool blend_same_parameter(double p, double q, double scale = 1.0);

// Sets the approximation of the cross-sections from a count (raised to 4):
// the angle step pi / (2 count), count + 1 points a profile, both point
// buffers grown to hold them. 0 with the out-of-memory message.
int blend_set_profile_points(int count);

// Working records from their pools: all fields cleared. Null with the
// out-of-memory message.
IntervalNode *interval_new();
TgNode *tg_new();
BlendProfile *profile_new();
// Give chains (linked through next) back to their pools: a profile's two
// interval lists go back with it. With null, every block of that pool is
// freed.
void interval_list_free(IntervalNode *chain);
void blend_offset_pool_release(TgNode *chain);
void profile_list_free(BlendProfile *chain);
// Every pooled blend record and both point buffers freed, as a blend does
// when it ends, successfully or not.
void blend_release_working_records();
