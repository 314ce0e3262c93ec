// The INTERPOLATE, PROFILE and PROJECTION blocks and their executes.
#include "commands/creation/statements/interpolation_actions.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/api/api_draw.h"
#include "model/geometry/item_bbox.h"
#include "model/index/partitions.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

// Each statement fills its own static block through small setters, and an execute then reads that
// block and passes it to the shape layer. The blocks keep their values between calls, so a reset
// has to come before the setters of a new statement, or old points, flags and modes carry over.
// Interpolation points go through one bounded append, whose overflow flag later stops the execute.
// The projection does more than hand over: it works out a start and a target point and calls the
// shape layer once per surface of the partition.
constexpr int kShapeSurfaceType = 25;
constexpr int kShapeCurveType = 26;

// One more point, or the overflow message; 1 when added.
int add_point(const double p[3]) {
    InterpolationParams &b = interpolation_params();
    // The test comes before the write: with count 1023 the point goes to index 1023 and count
    // becomes 1024, and the next point is refused. The flag stays set until interpolate_reset, so
    // a truncated point list never reaches the shape layer.
    if (b.count >= kInterpolationPoints) {
        vel_printf(">Too many point for interpolating. MAX is [%d] \n", kInterpolationPoints);
        b.overflow = 1;
        return 0;
    }
    std::memcpy(b.points[b.count++], p, 3 * sizeof(double));
    return 1;
}

}  // namespace

InterpolationParams &interpolation_params() {
    static InterpolationParams params;
    return params;
}

ProfileParams &profile_params() {
    static ProfileParams params;
    return params;
}

ProjectionParams &projection_params() {
    static ProjectionParams params;
    return params;
}

extern "C" {

// Assigning a fresh block clears the count, the overflow flag and both tangent flags together.
void interpolate_reset(void) { interpolation_params() = InterpolationParams{}; }

int interpolate_set_type(int t) {
    interpolation_params().type = t;
    return 1;
}

int interpolate_set_start_tangent(const double p[3]) {
    InterpolationParams &b = interpolation_params();
    std::memcpy(b.start_tangent, p, sizeof b.start_tangent);
    // The flag, not the vector's value, tells the shape layer that a tangent was given, so a zero
    // vector still counts as given.
    b.start_given = 1;
    return 1;
}

int interpolate_set_end_tangent(const double p[3]) {
    InterpolationParams &b = interpolation_params();
    std::memcpy(b.end_tangent, p, sizeof b.end_tangent);
    b.end_given = 1;
    return 1;
}

// Unreadable points are left out without an error. With an empty name, first 1, last 3 and no P2,
// the points P1 and P3 are stored and 1 is returned. A last below first adds nothing and also
// returns 1.
int interpolate_add_points(const char *name, int first, int last) {
    const std::string array = name ? name : "";
    for (int k = first; k <= last; ++k) {
        double p[3];
        const int status = array.empty() ? hst_get_pnt(("P" + std::to_string(k)).c_str(), 0, p)
                                         : hst_get_pnt(array.c_str(), k, p);
        if (status != 0) continue;
        // Stops at the first refusal, so the overflow message is printed once per call; the points
        // already stored stay in the block.
        if (!add_point(p)) return 0;
    }
    return 1;
}

int interpolate_add_point_list(int count, const double *points) {
    for (int k = 0; k < count; ++k)
        if (!add_point(points + 3 * k)) return 0;
    return 1;
}

int interpolate_execute(void) {
    const InterpolationParams &b = interpolation_params();
    if (b.overflow) return 0;
    return shape_interpolate(b.count, &b.points[0][0], b.type, b.start_given, b.start_tangent, b.end_given,
                             b.end_tangent);
}

// Goes back to fragment -1, mode 0 and tolerance 1e-7.
void smt_ite_profile_clean(void) { profile_params() = ProfileParams{}; }
void profile_set_fragment(int f) { profile_params().fragment = f; }
void smt_ite_profile_mode(int m) { profile_params().mode = m; }
void profile_set_tolerance(double t) { profile_params().tolerance = t; }
double get_profile_tolerance(void) { return profile_params().tolerance; }

void profile_execute(void) { shape_profile_build(profile_params().fragment, profile_params().mode); }

void projection_reset(void) { projection_params() = ProjectionParams{}; }

int projection_set_curve(int id) {
    projection_params().curve = id;
    return 1;
}

int projection_set_direction(const double d[3]) {
    ProjectionParams &p = projection_params();
    std::memcpy(p.direction, d, sizeof p.direction);
    // Giving a direction also switches the mode from normals to direction; only projection_reset
    // switches it back.
    p.mode = 2;
    return 1;
}

int projection_execute(void) {
    // The next free id is taken before any projection runs, so each item made below has an id that
    // fails the r->id < next_free test.
    const ProjectionParams &p = projection_params();
    // Items made by the projection are not projected onto again.
    const int next_free = next_item_id();
    ItemRecord *first = partition_first_item();
    if (!first) {
        set_iferr(3);
        return 0;
    }
    const ItemRecord *curve = item_find_by_id(p.curve);
    // The sign of the type is ignored: -26 passes as a shape curve just as 26 does.
    if (!curve || std::abs(curve->type) != kShapeCurveType) return 0;
    double point[3];
    if (!shape_curve_point(p.curve, point)) return 0;
    // The target lies well beyond the model along the direction.
    std::vector<ItemRecord *> all;
    for (ItemRecord *r = active_stack()->head; r; r = r->next) all.push_back(r);
    double low[3], high[3];
    // The box covers the whole active stack, not just the partition, so its diagonal measures the
    // full model.
    items_box(all, low, high);
    const double diagonal = std::sqrt((high[0] - low[0]) * (high[0] - low[0]) + (high[1] - low[1]) * (high[1] - low[1]) +
                                      (high[2] - low[2]) * (high[2] - low[2]));
    double target[3];
    // With a box from (0,0,0) to (3,4,0) the diagonal is 5; point (1,1,0) and direction (0,0,1)
    // then give target (1,1,10). The direction is not normalised, so its length scales the
    // distance. Without a direction the target equals the point, and the mode is still 1.
    for (int k = 0; k < 3; ++k) target[k] = point[k] + 2 * diagonal * p.direction[k];
    // The surfaces of PARTITION, in whatever order its members come.
    std::vector<ItemRecord *> members;
    // The members are collected before the first projection because projecting adds items while
    // the partition would still be being walked.
    for (ItemRecord *r = first_partition_item(); r; r = next_partition_item()) members.push_back(r);
    for (ItemRecord *r : members)
        if (r->id < next_free && std::abs(r->type) == kShapeSurfaceType)
            shape_project_curve_on_surface(p.curve, r->id, p.mode, point, target);
    // The results of the single projections are not looked at: 1 means the loop ran, even when the
    // partition held no surface.
    return 1;
}

}  // extern "C"
