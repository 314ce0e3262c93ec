// The pick of solid-instance items: the pick ray through the pick point
// (along the view's depth axis, or from the eye in a perspective view) is
// met with the faces of the item's solid as placed; the face it meets
// first is offered to the pick state as a hit on the item, and with pick
// mode 7 the edges of that face too. The faces of an instance item are
// listed loop by loop for picks that test faces themselves.
#include <cmath>
#include <cstring>
#include <vector>

#include "commands/solid_access/placed_solid.h"
#include "commands/solid_access/solid_access.h"
#include "graphics/picking/pick_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "model/store/item_layout.h"
#include "modeller/explore/explore_nearest.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"

namespace {

const int kAnyElement = 7;

// Starts the explore walk over the solid as placed (world coordinates);
// whole selects the whole-solid point count. false after a message.
bool start_walk(const PlacedSolid &s, int face, bool whole, int *points) {
    const int32_t switches[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const int32_t translate = s.origin[0] != 0.0 || s.origin[1] != 0.0 || s.origin[2] != 0.0;
    const double eye[3] = {0, 0, 0};
    int32_t count = 0, err = 0;
    if (whole)
        explore_solid_start(s.id, 0, switches, face, translate, s.origin, 1, s.scale, 1, s.axes, s.axes, eye, &count,
                            &err);
    else
        ex_init_ufo(s.id, 0, switches, face, translate, s.origin, 1, s.scale, 1, s.axes, s.axes, eye, &count, &err);
    *points = count;
    return err == 0;
}

// The pick ray as a long segment from the viewer's side through the pick
// point.
void pick_ray(double first[3], double second[3]) {
    const PickState &s = pick_state();
    const ViewParameters &v = view_parameters();
    const double reach = 1e4 * (std::fabs(v.xmax - v.xmin) + std::fabs(v.ymax - v.ymin) + 1.0);
    if (is_3d_view()) {
        double d[3];
        for (int k = 0; k < 3; ++k) d[k] = s.point[k] - v.eye[k];
        const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (int k = 0; k < 3; ++k) {
            first[k] = v.eye[k];
            second[k] = v.eye[k] + (len > 0 ? reach * d[k] / len : 0.0);
        }
        return;
    }
    double view[3], a[3], b[3];
    world_to_view(s.point, view);
    std::memcpy(a, view, sizeof a);
    std::memcpy(b, view, sizeof b);
    a[1] -= reach;  // depth grows away from the viewer
    b[1] += reach;
    view_to_world(a, first);
    view_to_world(b, second);
}

PickHit item_hit(int item_id, int face_tag) {
    PickHit h;
    h.item_id = item_id;
    h.item_type = kInstance;
    h.sub1 = face_tag;
    return h;
}

// Offers the edges of the face the walk was started on.
void offer_face_edges(int item_id, int face_tag) {
    const PickState &s = pick_state();
    int32_t word = 0, hole = 0, follows = 2, err = 0;
    double normal[3];
    while (follows == 2) {
        exnxlo(&word, normal, &hole, &follows, &err);
        if (err) return;
        std::vector<std::vector<double>> points;
        std::vector<int32_t> edges;
        for (int32_t more = 1; more;) {
            int32_t edge = 0, v1 = 0, v2 = 0, visible = 0;
            double start[3], vn[3];
            exnxed(&edge, &v1, &v2, start, vn, &visible, &more, &err);
            if (err) return;
            points.push_back({start[0], start[1], start[2]});
            edges.push_back(edge);
        }
        for (size_t i = 0; i < points.size(); ++i) {
            const double *a = points[i].data(), *b = points[(i + 1) % points.size()].data();
            double distance = 0, depth = 0;
            int where = 0;
            if (!ray_hit_item_snap(a, b, s.tolerance, &distance, &depth, &where)) continue;
            PickHit h = item_hit(item_id, face_tag);
            h.sub2 = edges[i];
            h.distance = distance;
            h.depth = depth;
            std::memcpy(h.a, a, sizeof h.a);
            std::memcpy(h.b, b, sizeof h.b);
            h.has_b = 1;
            h.end_snapped = where;
            ray_hit_segment(h);
        }
    }
}

}  // namespace

extern "C" {

void ufo_pick_hit(const int *item_id, const int *pick_mode, int *status) {
    *status = 1;
    PlacedSolid s;
    if (!placed_solid(*item_id, &s)) return;
    int points = 0;
    if (!start_walk(s, 0, false, &points)) {
        placed_solid_release(s);
        return;
    }
    double first[3], second[3], normal[3], estart[3], eend[3], vpoint[3], best[2] = {0, 0};
    pick_ray(first, second);
    const double unlimited = 0.0;
    const int32_t bounded = 0, nolimit = 1, faces = 4, keep = 0;
    int32_t result[6], err = 0;
    ex_nearest_to_line(first, second, unlimited, bounded, nolimit, faces, keep, result, normal, estart, eend,
                       vpoint, best, &err);
    *status = err ? 1 : 0;
    // The face nearest to the line counts only where the line pierces it;
    // a ray passing beside the solid can still pick an edge (pick mode 7).
    const double pierce = 1e-6;
    if (!err && result[0] != 0 && best[0] <= pierce) {
        // The line parameter runs in the solid's own coordinates: the
        // fraction of the way along the line is the same as placed.
        double inverse[16], a[3], b[3];
        mat4_invert(explore_state.P, inverse);
        mat4_apply_point(inverse, first, a);
        mat4_apply_point(inverse, second, b);
        const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double length = vec_len3(d), fraction = length > 0 ? best[1] / length : 0.0;
        double hit[3];
        for (int k = 0; k < 3; ++k) hit[k] = first[k] + fraction * (second[k] - first[k]);
        double distance = 0, depth = 0;
        if (ray_hit_item(hit, hit, pick_state().tolerance, &distance, &depth)) {
            PickHit h = item_hit(*item_id, result[5]);
            h.distance = distance;
            h.depth = depth;
            std::memcpy(h.a, hit, sizeof h.a);
            std::memcpy(h.normal, normal, sizeof h.normal);
            ray_hit_segment(h);
        }
    }
    int face_points = 0;
    if (!err && result[0] != 0 && *pick_mode == kAnyElement && start_walk(s, result[0], false, &face_points))
        offer_face_edges(*item_id, result[5]);
    placed_solid_release(s);
}

void ufo_pick_faces(const int *item_id, const int *faces_requested, int *face_list, int *count, int *status) {
    *status = 1;
    *face_list = 0;
    *count = 0;
    if (*faces_requested <= 0) return;
    PlacedSolid s;
    if (!placed_solid(*item_id, &s)) return;
    int limit = 0;
    const int point_size = int(3 * sizeof(double)), record_size = int(sizeof(PickFaceRecord)), none = 0;
    int work = 0, st = 0;
    if (start_walk(s, 0, true, &limit) && limit > 0) kernel_array_alloc(point_size, limit, &work, &st);
    if (work && !st) kernel_array_alloc(record_size, none, face_list, &st);
    bool ok = work && !st;
    int32_t follows = 1;
    double normal[3] = {0, 0, 0};
    while (ok && follows != 0 && *count < *faces_requested) {
        PickFaceRecord r{};
        int32_t n = 0, bridges = 0, marked = 0, hole = 0, err = 0, visibility = 0;
        ex_next_face_of_ufo(work, visibility, limit, &n, &bridges, normal, &marked, &hole, &follows, &err);
        if (err || n <= 0) {
            ok = !err;
            break;
        }
        std::vector<double> pts(size_t(3 * n));
        kernel_array_fetch(work, 1, n, pts.data());
        kernel_array_alloc(point_size, n, &r.points, &st);
        if (st) {
            ok = false;
            break;
        }
        kernel_array_store(r.points, 1, n, pts.data());
        r.count = n;
        r.hole = hole;
        std::memcpy(r.normal, normal, sizeof r.normal);
        const int at = *count + 1, grow = 1;
        kernel_array_grow(*face_list, grow, &st);
        if (st) {
            kernel_array_free(r.points);
            ok = false;
            break;
        }
        kernel_array_store(*face_list, at, 1, &r);
        *count = at;
    }
    kernel_array_free(work);
    placed_solid_release(s);
    if (!ok) {
        ufo_pick_faces_free(face_list);
        *face_list = 0;
        *count = 0;
        return;
    }
    *status = 0;
}

void ufo_pick_faces_free(const int *face_list) {
    if (*face_list <= 0) return;
    const int n = kernel_array_count(*face_list), one = 1;
    for (int i = 1; i <= n; ++i) {
        PickFaceRecord r{};
        kernel_array_fetch(*face_list, i, one, &r);
        if (r.points > 0) kernel_array_free(r.points);
    }
    kernel_array_free(*face_list);
}

}  // extern "C"
