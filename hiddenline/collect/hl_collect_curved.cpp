// The collectors of pipes, tees, dished ends and bends; see
// hl_collect_curved.h.
#include "hiddenline/collect/hl_collect_curved.h"

#include <cmath>

#include "graphics/projection/view_projection.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/tess/tess_items.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// Turns one stored pipe, tee, dished end or bend into face objects in view coordinates. Each
// collector sets the current pen and fragment through begin_item, reads its geometry transformed
// to the view, lets a tessellation routine put faces into out, and passes them to finish for
// clipping and adding. The end axes are appended last, and only if the tessellation made faces.
// Pen, fragment and view settings are shared through the collect state, so one item must be
// finished before the next begins. A result of 0 means a failed step; a degenerate item that is
// skipped still gives 1.
void frame_point(const ItemRecord *item, size_t offset, double out[3]) {
    double p[3];
    item_point(item, offset, p);
    world_to_view(p, out);
}

void frame_direction(const ItemRecord *item, size_t offset, double out[3]) {
    double d[3];
    item_point(item, offset, d);
    rotate_to_view(d, out);
}

// Scales v to unit length. A vector shorter than 1e-12 is left unchanged and gives false, which
// callers use to switch to a stored direction or skip the item.
bool normalise(double v[3]) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n < 1e-12) return false;
    for (int k = 0; k < 3; ++k) v[k] /= n;
    return true;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    // The result is built in r first, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; ++k) out[k] = r[k];
}

// Sets the current pen and fragment; the fill colour when shading.
int begin_item(const ItemRecord *item, size_t pen_offset, int shading) {
    hl_set_current_pen(item_int(item, pen_offset));
    // Layer 0 gives fragment 1, distinct from the 0 that plane_pen writes on an edge that is not
    // drawn.
    hl_collect().fragment = item->layer + 1;
    return hl_item_fill_colour(item, shading);
}

// The viewing component of an outward end normal at the end point.
double viewing_component(const double normal[3], const double at[3]) {
    // Depth runs along y, so in a parallel view the normal's y is the component. In perspective
    // the eye is at the origin and the line of sight is the direction of the point itself, with y
    // as fallback for a point at the eye. Negative means the end faces the viewer: normal (0,-1,0)
    // at (0,10,0) gives -1 either way.
    if (!hl_collect().perspective) return normal[1];
    double d[3] = {at[0], at[1], at[2]};
    if (!normalise(d)) return normal[1];
    return dot(normal, d);
}

// Gives the pen for an end circle, or 0 for none. hl_mapped_end_word never returns more than 1, so
// with end circles switched on each end tested here gets the pen. With them off, only a mapped
// word of 0 does.
int rim_pen(int pen_word, int mapped) {
    const bool rims = pipe_wire_settings().end_circles != 0;
    return (rims && mapped < 2) || (!rims && mapped == 0) ? pen_word : 0;
}

void add_axis(HlItemOut *out, const double point[3], const double direction[3], double radius, bool at_end) {
    HlPipeAxis *a = hl_pipe_axis_new();
    // Without memory the axis is left out and the collector carries on, whereas a failure to build
    // faces makes it return 0.
    if (!a) return;
    for (int k = 0; k < 3; ++k) {
        a->point[k] = point[k];
        a->direction[k] = direction[k];
    }
    a->radius = radius;
    // Start axes go to the head of the list and end axes to the tail, so a list holding A becomes
    // start, A, end. An empty list takes the other branch in both cases.
    if (at_end && out->axes) {
        HlPipeAxis *last = out->axes;
        while (last->link) last = last->link;
        last->link = a;
    } else {
        a->link = out->axes;
        out->axes = a;
    }
}

// Clip code 5 of the item's faces (the tessellation clipped the depth
// already), then the face adder; tee faces are cut by the plane.
int finish(HlItemOut *out, int item_type, const double *normal, const double *point) {
    if (!out->objects) {
        // Every face turned away (looking into a pipe cut by the near
        // plane): the cut itself is still seen.
        if (!hl_collect().section_ring) return 1;
        int added = 0;
        const double near = hl_collect().near;
        if (!hl_add_faces(near, near, normal, point, 0, 1, item_type, 0, nullptr, &out->objects, out->face_min,
                          out->face_max, &added))
            return 0;
        // The status bit is set only if the cut really produced something; otherwise the item is
        // still done, with nothing to show.
        if (added) out->status |= 2;
        return 1;
    }
    return hl_clip_and_add_faces(out, kClipWindowX | kClipWindowZ, 1, item_type, normal, point, 0, nullptr);
}

}  // namespace

// Maps an end's stored word by how the end faces the viewer, c being the result of
// viewing_component. Words 2 and 3 become 1 when the end faces the viewer and 0 otherwise, and
// higher words become 0. Word 1 drops to 0 only within about 3.6 degrees of square on: with a
// small tolerance, c = -0.999 gives 0 while c = -0.5 leaves 1. Words below 1 pass unchanged.
int hl_mapped_end_word(int word, double c) {
    const double t = hl_collect().facing_tol;
    if (word <= 1) return word == 1 && c < -t && c < -0.998 ? 0 : word;
    if (word == 2 || word == 3) return c < -t ? 1 : 0;
    return 0;
}

int hl_collect_pipe(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const int type = std::abs(item->type);
    double start[3], end[3], axis[3];
    double r1, r2;
    int start_pen = 0, end_pen = 0;
    int pen_word;
    if (type == kTee) {
        const int fill = begin_item(item, tee_layout::pen, shading);
        pen_word = item_int(item, tee_layout::pen);
        double branch[3], run[3];
        frame_point(item, tee_layout::point, start);
        frame_direction(item, tee_layout::u, branch);
        frame_direction(item, tee_layout::v, run);
        // Both directions must be unit vectors for their dot product to be the cosine of the angle
        // between them.
        normalise(branch);
        normalise(run);
        r1 = r2 = item_real(item, tee_layout::size1);
        const double run_radius = item_real(item, tee_layout::size2);
        // Rounding can push ct * ct just above 1; fabs keeps the square root from becoming NaN.
        const double ct = dot(branch, run), st = std::sqrt(std::fabs(1 - ct * ct));
        if (st < 1e-9) return 1;  // a branch along its run has no length of its own
        // The shortest length at which the whole end circle clears the run's surface: its lowest
        // point is length * st - |ct| * r1 from the run's axis, and that must reach run_radius. At
        // right angles this is run_radius itself; at 60 degrees with r1 = 1 and run_radius = 2 it
        // is 2.5 / 0.866, about 2.89.
        const double length = (std::fabs(ct) * r1 + run_radius) / st;
        for (int k = 0; k < 3; ++k) {
            end[k] = start[k] + length * branch[k];
            axis[k] = branch[k];
        }
        if (!tess_cone(start, end, axis, r1, r2, kTee, pen_word, 0, 0, fill, remove_hidden, out)) return 0;
        // The part of the branch direction at right angles to the run, so the plane through start
        // contains the run's axis and cuts the branch off there. Its length before scaling is st,
        // which the test above keeps from being zero.
        double plane[3] = {branch[0] - run[0] * ct, branch[1] - run[1] * ct, branch[2] - run[2] * ct};
        normalise(plane);
        // Must be noted before finish, which can empty the list by clipping or fill an empty one
        // with the near plane's cut.
        const bool made = out->objects != nullptr;
        if (!finish(out, kTee, plane, start)) return 0;
        if (made) {
            const double back[3] = {-branch[0], -branch[1], -branch[2]};
            add_axis(out, start, back, r1, false);
            add_axis(out, end, branch, r1, true);
        }
        return 1;
    }
    const int fill = begin_item(item, pipe_layout::pen, shading);
    pen_word = item_int(item, pipe_layout::pen);
    frame_point(item, pipe_layout::start, start);
    frame_point(item, pipe_layout::end, end);
    for (int k = 0; k < 3; ++k) axis[k] = end[k] - start[k];
    // Fails when start and end coincide, as their difference then has no direction.
    if (!normalise(axis)) {
        // The stored direction points from the end towards the start.
        frame_direction(item, pipe_layout::vector, axis);
        for (double &x : axis) x = -x;
        normalise(axis);
    }
    r1 = item_real(item, pipe_layout::size1);
    r2 = item_real(item, pipe_layout::size2);
    // Outward normals are needed at both ends: against the axis at the start, along it at the end.
    const double out_start[3] = {-axis[0], -axis[1], -axis[2]};
    start_pen = rim_pen(pen_word, hl_mapped_end_word(item_int(item, pipe_layout::word1), viewing_component(out_start, start)));
    end_pen = rim_pen(pen_word, hl_mapped_end_word(item_int(item, pipe_layout::word2), viewing_component(axis, end)));
    if (!tess_cone(start, end, axis, r1, r2, type, pen_word, start_pen, end_pen, fill, remove_hidden, out)) return 0;
    const bool made = out->objects != nullptr;
    if (!finish(out, type, nullptr, nullptr)) return 0;
    if (made) {
        add_axis(out, start, out_start, r1, false);
        add_axis(out, end, axis, r2, true);
    }
    return 1;
}

int hl_collect_dished_end(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const int fill = begin_item(item, pipe_layout::pen, shading);
    const int pen_word = item_int(item, pipe_layout::pen);
    double base[3], second[3], axis[3];
    frame_point(item, pipe_layout::start, base);
    frame_point(item, pipe_layout::end, second);
    for (int k = 0; k < 3; ++k) axis[k] = second[k] - base[k];
    if (!normalise(axis)) {
        frame_direction(item, pipe_layout::vector, axis);
        // With neither distinct points nor a stored direction the item is skipped as done, not
        // reported as a failure.
        if (!normalise(axis)) return 1;
    }
    // The two size fields that hold a pipe's end radii hold the radius and the height here.
    const double radius = item_real(item, pipe_layout::size1), height = item_real(item, pipe_layout::size2);
    const double down[3] = {-axis[0], -axis[1], -axis[2]};
    // The base is the only end with a rim, and its outward side is against the axis.
    const int rim = rim_pen(pen_word, hl_mapped_end_word(item_int(item, pipe_layout::word1), viewing_component(down, base)));
    if (!tess_dished_end(base, axis, radius, height, kPipeLast, pen_word, rim, fill, remove_hidden, out)) return 0;
    const bool made = out->objects != nullptr;
    if (!finish(out, kPipeLast, nullptr, nullptr)) return 0;
    if (made) add_axis(out, base, down, height, false);
    return 1;
}

int hl_collect_bend(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const int fill = begin_item(item, bend_layout::pen, shading);
    const int pen_word = item_int(item, bend_layout::pen);
    double start[3], end[3], centre[3], normal[3], d_start[3], d_end[3];
    frame_point(item, bend_layout::points, start);
    frame_point(item, bend_layout::points + 48, end);
    frame_point(item, bend_layout::points + 72, centre);
    const double a[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
    const double b[3] = {end[0] - centre[0], end[1] - centre[1], end[2] - centre[2]};
    // The bend turns the short way from its start to its end; only a half
    // turn needs the stored plane normal (reversed) to tell the way round.
    cross(a, b, normal);
    // A quarter turn from (1,0,0) to (0,1,0) gives (0,0,1); with an end at (-1,0,0) the product is
    // zero and the stored normal is needed.
    if (!normalise(normal)) {
        frame_direction(item, bend_layout::points + 96, normal);
        for (double &x : normal) x = -x;
        if (!normalise(normal)) return 1;
    }
    const double tube = item_real(item, bend_layout::size1), bend_radius = item_real(item, bend_layout::size2);
    // Unlike a pipe, a bend has no end words consulted here, so the switch alone decides for both
    // ends.
    const int end_pen = pipe_wire_settings().end_circles ? pen_word : 0;
    if (!tess_bend(centre, normal, start, end, bend_radius, tube, kBend, pen_word, end_pen, fill, remove_hidden, out))
        return 0;
    const bool made = out->objects != nullptr;
    if (!finish(out, kBend, nullptr, nullptr)) return 0;
    if (made) {
        // These directions are rotated but not normalised, so the axes carry them at their stored
        // length.
        frame_direction(item, bend_layout::points + 120, d_start);
        frame_direction(item, bend_layout::points + 144, d_end);
        add_axis(out, start, d_start, tube, false);
        add_axis(out, end, d_end, tube, true);
    }
    return 1;
}
