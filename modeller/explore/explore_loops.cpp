// The loop-by-loop explore calls: the two initialisers and exnxlo/exnxed,
// which deliver a solid face by face, loop by loop and edge by edge with
// culling, silhouette visibility and smoothed vertex normals
// (modeller/explore/explore_state.h).
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"

namespace {

ExploreState &S = explore_state;

// Whether the loop just started is the first of its face (the hole flag of
// the next loop is the more-loops value it leaves).
int g_loops_in_face = 0;

// The normal of the face whose loop exnxed walks: exnxlo looks ahead to
// the next face at the end of a face's last loop, which moves the state's
// face normal on before the edges of that loop are read.
double g_walked_face_normal[3] = {0, 0, 0};

}  // namespace

void explore_solid_start(int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf,
                         const double t[3], int32_t sf, const double s[3], int32_t rf, const double g[9],
                         const double view[9], const double eye[3], int32_t *count, int32_t *err) {
    ex_initialise(1, id, mode, switches, face, tf, t, sf, s, rf, g, view, eye, count, err);
}

extern "C" {

void exinit(const int32_t *id, const int32_t *mode, const int32_t switches[8], const int32_t *face,
            const int32_t *tf, const double t[3], const int32_t *sf, const double s[3], const int32_t *rf,
            const double g[9], const double view[9], const double eye[3], int32_t *count, int32_t *err) {
    explore_solid_start(*id, *mode, switches, *face, *tf, t, *sf, s, *rf, g, view, eye, count, err);
}

void ex_init_ufo(int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf, const double t[3],
                 int32_t sf, const double s[3], int32_t rf, const double g[9], const double view[9],
                 const double eye[3], int32_t *count, int32_t *err) {
    ex_initialise(0, id, mode, switches, face, tf, t, sf, s, rf, g, view, eye, count, err);
}

void exnxlo(int32_t *word, double normal[3], int32_t *hole, int32_t *follows, int32_t *err) {
    *err = 0;
    *word = 0;
    *follows = 0;
    if (S.new_face_pending) {
        S.new_face_pending = 0;
        const int fetched = ex_culled_face_fetch();
        if (fetched != 1) {
            *err = 1;
            return;
        }
        g_loops_in_face = 0;
    }
    const int hole_flag = g_loops_in_face > 0 ? S.more_loops : 0;
    int32_t edges = 0;
    if (!ex_next_loop(&edges)) {
        vel_printf("\nError - failed to inquire next loop of face\n");
        *err = 1;
        return;
    }
    *hole = hole_flag;
    vec_copy3(S.face_normal_out, g_walked_face_normal);
    if (g_loops_in_face == 0) vec_copy3(S.face_normal_out, normal);
    ++g_loops_in_face;
    *word = 0;
    if (S.more_loops) {
        *follows = 2;
    } else if (S.more_faces) {
        const int fetched = ex_culled_face_fetch();
        if (fetched < 0) {
            *err = 1;
            return;
        }
        *follows = fetched;
        g_loops_in_face = 0;
    }
}

void exnxed(int32_t *edge, int32_t *v1, int32_t *v2, double start[3], double normal[3], int32_t *visible,
            int32_t *more, int32_t *err) {
    *err = 0;
    const int32_t loop = S.current_loop;
    ExploreEdge e;
    if (!ex_next_loop_edge(&e)) {
        vel_printf("\nError - failed to inquire next edge of loop\n");
        *err = 1;
        return;
    }
    mat4_apply_point(S.P, e.start, start);
    *visible = 1;
    if ((S.flags & kExSilhouette) && e.tag != 0 && e.has_neighbour)
        *visible = ex_silhouette_visible(g_walked_face_normal, e.neighbour_normal, e.start);
    if (S.flags & kExNormals) {
        double n[3];
        if (!ex_vertex_normal(e.id, e.start_id, loop, n) || !ex_transform_normal(n, normal))
            vec_copy3(g_walked_face_normal, normal);
    }
    *edge = e.id;
    *v1 = e.start_id;
    *v2 = e.end_id;
    *more = S.more_edges;
}

}  // extern "C"
