// The loop blend's driver.
#include "modeller/blends/loop/blend_loop.h"

#include <cmath>
#include <utility>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_conic.h"
#include "modeller/blends/loop/blend_end_arcs.h"
#include "modeller/blends/loop/blend_ends.h"
#include "modeller/blends/loop/blend_faces.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_profiles.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

const char *const kNoLoop = "\nError - no blend loop is defined\n";

bool on_chain(const BrepEdge *e, const BrepVertex *v) {
    return (e->class_word == kBlendEdgeForward || e->class_word == kBlendEdgeBackward) &&
           v->class_word == kBlendVertexOnChain;
}

// The conic from a (side-1 point) to b (side-2 point) in the section
// plane with normal axis. 0 after a message.
int one_section(const double a[3], const double b[3], const double n1[3], const double n2[3], const double axis[3],
                int count, std::vector<std::vector<double>> *sections) {
    BlendState &st = blend_state();
    double shoulder[3], corner[3];
    if (!PRE_CONIC(a, b, n1, n2, axis, shoulder, corner)) {
        vel_printf("\nError - failed to input values for conic building\n");
        return 0;
    }
    if (!GEN_CONIC(a, b, shoulder, corner, axis, st.profile_point_count, count, st.prev_profile_points.data())) {
        vel_printf("\nError - failed to create conic at start tfp2\n");
        vel_printf("\nError - failed to create a conic\n");
        return 0;
    }
    sections->emplace_back(st.prev_profile_points.begin(), st.prev_profile_points.begin() + 3 * (count + 1));
    return 1;
}

// The section at an open chain's end that stops in a plane (the end
// face's, through the end vertex at point): the round's end stretch (p,
// at_start) cut off there. 0 after a message.
int end_section(const BlendProfile *p, int at_start, int count, const BlendEnd *end, const double point[3],
                std::vector<double> *section) {
    // The end face's plane as it was when the end was found: the face may
    // since have gone into the blend's face.
    const bool kept = end->plane[0] != 0 || end->plane[1] != 0 || end->plane[2] != 0;
    const double *n = end->word & kBlendEndTangentStop ? end->stop.normal
                      : kept                              ? end->plane
                      : end->face                         ? brep_point(uptr_a, end->face->normal)
                                                          : nullptr;
    BlendEndArcs arcs;
    if (!n || !blend_end_arcs(p, at_start, count, &arcs) || !blend_end_section(arcs, n, point, section)) {
        vel_printf("\nError - failed to create end conditions\n");
        return 0;
    }
    return 1;
}

// One section per profile, at the end of its stretch: the conic from its
// side-1 point to its side-2 point, with the face normals averaged over the
// change of face there. An open chain (start_point its start vertex's
// point) has one more, at the start of the first profile. 0 after a
// message.
int blend_sections(const BlendProfile *profiles, int count, const double *start_point, const double *end_point,
                   std::vector<std::vector<double>> *sections, const BlendEnd *start = nullptr,
                   const BlendEnd *end = nullptr) {
    // An end at an earlier round has its section from the round's corner;
    // any other end's section is cut from the round's end stretch in the
    // plane the round stops in.
    if (start_point && profiles && start && start->join.kind) {
        sections->push_back(blend_join_end_section(start->join));
    } else if (start_point && profiles) {
        sections->emplace_back();
        if (!end_section(profiles, 1, count, start, start_point, &sections->back())) return 0;
    }
    for (const BlendProfile *p = profiles; p; p = p->next) {
        const BlendProfile *q = p->next ? p->next : (start_point ? p : profiles);
        double n1[3], n2[3], w[3];
        vec_add3(p->neg_norm, q->neg_norm, w);
        const int unit1 = vec_unit3(w, n1);
        vec_add3(p->pos_norm, q->pos_norm, w);
        if (!unit1 || !vec_unit3(w, n2) || !p->neg_ivp || !p->pos_ivp) {
            vel_printf("\nError - failed to input values for conic building\n");
            return 0;
        }
        if (!p->next && start_point && end && end->join.kind) {
            sections->push_back(blend_join_end_section(end->join));
            continue;
        }
        if (!p->next && start_point && end) {
            sections->emplace_back();
            if (!end_section(p, 0, count, end, end_point, &sections->back())) return 0;
            continue;
        }
        if (!one_section(p->neg_ivp->end_point, p->pos_ivp->end_point, n1, n2, p->axis, count, sections)) return 0;
    }
    return 1;
}

// Puts the solid back as it was before the blend began changing it.
// The loop driver: the offset tracks of the loop, the profiles between
// them, a conic section at each profile and the blend's faces. The blend
// is all or nothing: a failure after the solid began to change puts the
// solid back as it was.
int blend_loop_conic(BrepEdge *start_edge, BrepEdge *end_edge, BrepVertex *start_vertex, BrepVertex *end_vertex,
                     const double start_point[3], const double end_point[3], double offset, int open, int count) {
    TgNode *tg1 = nullptr, *tg2 = nullptr;
    int closed1 = 0, closed2 = 0;
    // A failed offset leaves the pieces it made as wire edges to show
    // where it went wrong; they are not left in the user's solid.
    SolidDefinition *unchanged = nullptr;
    if (!solid_definition_copy(uptr_a, &unchanged)) return 0;
    if (!blend_offset_tracks(start_edge, end_edge, start_vertex, end_vertex, start_point, end_point, offset, open,
                             &tg1, &tg2, &closed1, &closed2)) {
        blend_offset_pool_release(nullptr);
        blend_restore_solid(uptr_a, unchanged);
        return 0;
    }
    solid_definition_free(unchanged);
    if (bool_break_requested()) {
        blend_offset_pool_release(nullptr);
        return 1;
    }
    // An open chain's tracks are cut where its two ends stop the blend.
    BlendEnd start_end, end_end;
    start_end.vertex = start_vertex->id;
    end_end.vertex = end_vertex->id;
    start_end.radius = end_end.radius = std::fabs(offset);
    start_end.count = end_end.count = count;
    if (open) {
        SolidDefinition *def = uptr_a;
        if (!VERTNEIGH(def, start_edge, start_vertex, start_point, &tg1, &tg2, closed1, closed2, 1, &start_end) ||
            !VERTNEIGH(def, end_edge, end_vertex, end_point, &tg1, &tg2, closed1, closed2, 0, &end_end)) {
            vel_printf("\nError - failed to set up end conditions\n");
            blend_offset_pool_release(nullptr);
            return 0;
        }
    }
    BlendProfile *profiles = nullptr;
    const int joined = BLEND_MINLOOP(tg1, &tg2, open, &profiles, start_point, end_point);
    blend_offset_pool_release(nullptr);
    if (!joined) {
        vel_printf("\nError - failed to join offset loops\n");
        return 0;
    }
    if (bool_break_requested()) return 1;
    BlendState &st = blend_state();
    st.cur_profile_count = st.prev_profile_count = count + 1;
    std::vector<std::vector<double>> sections;
    if (!blend_sections(profiles, count, open ? start_point : nullptr, end_point, &sections, &start_end, &end_end))
        return 0;
    if (bool_break_requested()) return 1;
    SolidDefinition *def = uptr_a, *saved = nullptr;
    if (!solid_definition_copy(def, &saved)) return 0;
    const int made = open ? blend_open_faces(def, profiles, sections, count, start_end, end_end)
                          : blend_closed_faces(def, profiles, sections, count);
    if (!made) {
        vel_printf("\nError - failed to create blend surface\n");
        blend_restore_solid(def, saved);
        return 0;
    }
    solid_definition_free(saved);
    return 1;
}

int blend_loop_hook(int32_t kind, int32_t count, double radius, int32_t *shell) {
    return BLEND(kind, count, radius, shell);
}

}  // namespace

int blend_offset_tracks(BrepEdge *start_edge, BrepEdge *end_edge, BrepVertex *start_vertex, BrepVertex *end_vertex,
                        const double start_point[3], const double end_point[3], double offset, int open,
                        TgNode **side2_track, TgNode **side1_track, int *side2_closed, int *side1_closed) {
    SolidDefinition *def = uptr_a;
    BrepVertex *other = brep_find_vertex(def, start_edge->vstart == start_vertex->id ? start_edge->vend
                                                                                      : start_edge->vstart);
    const double *other_point = other ? brep_vertex_point(def, other) : nullptr;
    if (!other_point) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    int closed2 = 0, closed1 = 0;
    if (!side2_closed) side2_closed = &closed2;
    if (!side1_closed) side1_closed = &closed1;
    if (!COMPOFF(start_edge->id, end_edge->id, start_vertex->id, end_vertex->id, other->id, start_point, end_point,
                 other_point, offset, open, side2_track, side1_track, side2_closed, side1_closed)) {
        vel_printf("\nError - failed to compute offset loops\n");
        return 0;
    }
    return 1;
}

int BLEND(int32_t, int32_t count, double radius, int32_t *shell) {
    SolidDefinition *def = uptr_a;
    BlendState &st = blend_state();
    if (count < 4) count = 4;
    st.blend_angle_step = M_PI / (2.0 * count);
    st.profile_shell = nullptr;
    st.profile_face = nullptr;
    BrepEdge *start_edge = brep_find_edge(def, st.blend_start_edge_id);
    BrepVertex *start_vertex = brep_find_vertex(def, st.blend_start_vertex_id);
    if (st.blend_start_edge_id == 0 || st.blend_start_vertex_id == 0 ||
        (start_edge && start_vertex && !on_chain(start_edge, start_vertex))) {
        vel_printf("%s", kNoLoop);
        return 0;
    }
    if (!start_edge || !start_vertex) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    const double *sp = brep_vertex_point(def, start_vertex);
    if (!sp) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    BrepEdge *end_edge = start_edge;
    BrepVertex *end_vertex = start_vertex;
    const double *ep = sp;
    if (st.blend_open) {
        end_edge = brep_find_edge(def, st.blend_end_edge_id);
        end_vertex = brep_find_vertex(def, st.blend_end_vertex_id);
        if (end_edge && end_vertex && !on_chain(end_edge, end_vertex)) {
            vel_printf("%s", kNoLoop);
            return 0;
        }
        ep = end_vertex ? brep_vertex_point(def, end_vertex) : nullptr;
        if (!end_edge || !ep) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
    }
    *shell = start_edge->shell;
    st.blend_shell = brep_find_shell(def, start_edge->shell);
    if (!st.blend_shell) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    if (bool_break_requested()) return 1;
    if (!blend_set_profile_points(count)) {
        blend_release_working_records();
        return 0;
    }
    int result = 1;
    if (!bool_break_requested()) {
        const double offset = st.blend_concave ? std::fabs(radius) : -std::fabs(radius);
        result = blend_loop_conic(start_edge, end_edge, start_vertex, end_vertex, sp, ep, offset, st.blend_open, count);
    }
    blend_release_working_records();
    // A refused blend drops the chain's marks with the selection, as a
    // finished one does, so that the same edges can be picked again.
    if (!result) {
        const int32_t blended = *shell;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (e.shell == blended) e.class_word = 0;
        });
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            if (v.shell == blended) v.class_word = 0;
        });
    }
    return result;
}

void blend_loop_attach() { blend_engine_hooks().blend_loop = blend_loop_hook; }
