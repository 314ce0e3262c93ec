// The face-at-a-time explore call: every point of one face (or one loop)
// stored into a kernel array, holes optionally bridged into one polygon,
// with vertex normals and visibility words as the switches ask
// (modeller/explore/explore_state.h).
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"

namespace {

ExploreState &S = explore_state;

struct FacePoint {
    double p[3];
    double n[3];
    int32_t visibility;
};

int32_t g_array = 0;         // the array handle taken at the face fetch
int g_face_loops = 0;        // loops of the current face delivered so far

// Stores the current loop's points after those already in pts (at most
// limit in all), merging points in line with the loop's first point until
// the first point that leaves that line. 0 when a step fails or the limit
// is reached (after its message).
bool store_loop_points(std::vector<FacePoint> *pts, int32_t default_visibility, int32_t limit) {
    const size_t loop_start = pts->size();
    const int32_t loop = S.current_loop;
    bool merging = true;
    do {
        ExploreEdge e;
        if (!ex_next_loop_edge(&e)) return false;
        FacePoint fp{};
        mat4_apply_point(S.P, e.start, fp.p);
        fp.visibility = default_visibility;
        if ((S.flags & kExSilhouette) && e.tag != 0 && e.has_neighbour)
            fp.visibility = ex_silhouette_visible(S.face_normal_out, e.neighbour_normal, e.start) ? default_visibility : 0;
        if (S.flags & kExNormals) {
            double n[3];
            if (!ex_vertex_normal(e.id, e.start_id, loop, n) || !ex_transform_normal(n, fp.n))
                vec_copy3(S.face_normal_out, fp.n);
            if (S.flags & kExViewApart) {
                double r[3];
                mat3_apply_vector(S.R, fp.n, r);
                vec_unit3(r, fp.n);
            }
        }
        const size_t in_loop = pts->size() - loop_start;
        if (merging && in_loop >= 2) {
            const FacePoint &first = (*pts)[loop_start], &prev = pts->back();
            double a[3], b[3];
            vec_sub3(prev.p, first.p, a);
            vec_sub3(fp.p, prev.p, b);
            if (vec_parallel(a, b)) {
                pts->back() = fp;
                continue;
            }
            merging = false;
        }
        if (int32_t(pts->size()) >= limit) {
            vel_printf("(E) Incorrect face definition: invalid number of points \n");
            return false;
        }
        pts->push_back(fp);
    } while (S.more_edges);
    return true;
}

// Writes the points into the array from element offset + 1 on, in the
// element layout the switches choose; false when the array's elements are
// too small or it cannot hold them.
bool write_points(const std::vector<FacePoint> &pts) {
    const bool normals = S.flags & kExNormals, doubles = S.flags & kExDoubles, vis = S.flags & kExVisibility;
    const size_t base = normals ? (doubles ? 48 : 24) : 24, size = base + (vis ? 4 : 0);
    const int element = kernel_array_element_size(g_array);
    if (element < int(size)) return false;
    std::vector<unsigned char> bytes(size_t(element) * pts.size(), 0);
    for (size_t i = 0; i < pts.size(); ++i) {
        unsigned char *at = bytes.data() + i * size_t(element);
        if (!normals || doubles) {
            std::memcpy(at, pts[i].p, 24);
            if (normals) std::memcpy(at + 24, pts[i].n, 24);
        } else {
            const float f[6] = {float(pts[i].p[0]), float(pts[i].p[1]), float(pts[i].p[2]),
                                float(pts[i].n[0]), float(pts[i].n[1]), float(pts[i].n[2])};
            std::memcpy(at, f, 24);
        }
        if (vis) std::memcpy(at + base, &pts[i].visibility, 4);
    }
    const int first = S.normal_offset + 1, count = int(pts.size());
    if (count == 0) return true;
    if (kernel_array_count(g_array) < first + count - 1) {
        int grow = first + count - 1 - kernel_array_count(g_array), status = 0;
        kernel_array_grow(g_array, grow, &status);
        if (status != 0) return false;
    }
    kernel_array_store(g_array, first, count, bytes.data());
    return true;
}

}  // namespace

extern "C" {

void ex_next_face_of_ufo(int32_t array, int32_t visibility, int32_t limit, int32_t *count, int32_t *bridges,
                         double normal[3], int32_t *marked, int32_t *hole, int32_t *follows, int32_t *err) {
    *err = 0;
    *count = 0;
    *bridges = 0;
    *follows = 0;
    if (S.new_face_pending) {
        S.new_face_pending = 0;
        g_array = array;
        if (ex_culled_face_fetch() != 1) {
            *err = 1;
            return;
        }
        g_face_loops = 0;
    }
    *hole = g_face_loops > 0 ? S.more_loops : 0;
    int32_t edges = 0;
    if (!ex_next_loop(&edges)) {
        vel_printf("\nError - failed to inquire next loop of face\n");
        *err = 1;
        return;
    }
    if (g_face_loops == 0) {
        vec_copy3(S.face_normal_out, normal);
        if (S.flags & kExMarkCut) *marked = S.current_face_marked;
    }
    ++g_face_loops;
    std::vector<FacePoint> pts;
    bool stored = store_loop_points(&pts, visibility, limit);
    if (stored && (S.flags & kExBridges)) {
        while (stored && S.more_loops) {
            ++*bridges;
            const FacePoint outer_last = pts.back();
            if (S.flags & kExVisibility) pts.back().visibility = -1;
            if (!ex_next_loop(&edges)) {
                vel_printf("\nError - failed to inquire next loop of face\n");
                *err = 1;
                return;
            }
            ++g_face_loops;
            const size_t hole_first = pts.size();
            stored = store_loop_points(&pts, visibility, limit);
            if (!stored) break;
            if (int32_t(pts.size()) + 2 > limit) {
                vel_printf("(E) Incorrect face definition: invalid number of points \n");
                stored = false;
                break;
            }
            FacePoint back = pts[hole_first];
            back.visibility = -1;
            pts.push_back(back);
            pts.push_back(outer_last);
        }
    }
    if (!stored || !write_points(pts)) {
        S.more_loops = 0;
        pts.clear();
    }
    *count = int32_t(pts.size());
    if (S.more_loops && !(S.flags & kExBridges)) {
        *follows = 2;
    } else if (S.more_faces) {
        const int fetched = ex_culled_face_fetch();
        if (fetched < 0) {
            *err = 1;
            return;
        }
        *follows = fetched;
        g_face_loops = 0;
    }
}

}  // extern "C"
