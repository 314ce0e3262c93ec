// The loop blend's driver.
#include "modeller/blends/blend_loop.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/blend_offset_loops.h"
#include "modeller/blends/blend_profiles.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/fronts/blend_engine_hooks.h"

namespace {

const char *const kNoLoop = "\nError - no blend loop is defined\n";

// Ids that resolve are not enough: the edge and the vertex must also carry the chain's marks.
// Either direction of the edge will do.
bool on_chain(const BrepEdge *e, const BrepVertex *v) {
    return (e->class_word == kBlendEdgeForward || e->class_word == kBlendEdgeBackward) &&
           v->class_word == kBlendVertexOnChain;
}

// The loop driver as far as it is built: the offset tracks of the loop and
// the profiles between them. The blend faces are not made yet.
int blend_loop_conic(BrepEdge *start_edge, BrepEdge *end_edge, BrepVertex *start_vertex, BrepVertex *end_vertex,
                     const double start_point[3], const double end_point[3], double offset, int open) {
    // blend_offset_tracks hands back side 2 first, so tg1 holds the side 2 track and tg2 the side
    // 1 track.
    TgNode *tg1 = nullptr, *tg2 = nullptr;
    if (!blend_offset_tracks(start_edge, end_edge, start_vertex, end_vertex, start_point, end_point, offset, open,
                             &tg1, &tg2)) {
        blend_offset_pool_release(nullptr);
        return 0;
    }
    // A break asked for by the user ends the work with 1 and no message, so that callers do not
    // take it for a failure.
    if (bool_break_requested()) {
        blend_offset_pool_release(nullptr);
        return 1;
    }
    BlendProfile *profiles = nullptr;
    const int joined = BLEND_MINLOOP(tg1, &tg2, open, &profiles);
    // Released before the result is looked at, so that success and failure are both covered. tg1
    // and tg2 must not be used after this.
    blend_offset_pool_release(nullptr);
    if (!joined) {
        vel_printf("\nError - failed to join offset loops\n");
        return 0;
    }
    if (bool_break_requested()) return 1;
    vel_printf("\nError - the blend faces of a loop are not available yet\n");
    return 0;
}

int blend_loop_hook(int32_t kind, int32_t count, double radius, int32_t *shell) {
    return BLEND(kind, count, radius, shell);
}

}  // namespace

// Works on the solid in uptr_a and prints its own message before it returns 0. It releases nothing
// on failure: the caller has to release the offset pool, as blend_loop_conic does.
int blend_offset_tracks(BrepEdge *start_edge, BrepEdge *end_edge, BrepVertex *start_vertex, BrepVertex *end_vertex,
                        const double start_point[3], const double end_point[3], double offset, int open,
                        TgNode **side2_track, TgNode **side1_track) {
    SolidDefinition *def = uptr_a;
    // The far end of the start edge, which COMPOFF takes besides the two end vertices.
    // start_vertex must be an end of start_edge.
    BrepVertex *other = brep_find_vertex(def, start_edge->vstart == start_vertex->id ? start_edge->vend
                                                                                      : start_edge->vstart);
    const double *other_point = other ? brep_vertex_point(def, other) : nullptr;
    if (!other_point) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    int closed2 = 0, closed1 = 0;
    if (!COMPOFF(start_edge->id, end_edge->id, start_vertex->id, end_vertex->id, other->id, start_point, end_point,
                 other_point, offset, open, side2_track, side1_track, &closed2, &closed1)) {
        vel_printf("\nError - failed to compute offset loops\n");
        return 0;
    }
    return 1;
}

// Returns 1 when done or when a break was requested, 0 after a message. *shell is written only
// once the edges and vertices of the chain have been found.
int BLEND(int32_t, int32_t count, double radius, int32_t *shell) {
    SolidDefinition *def = uptr_a;
    BlendState &st = blend_state();
    // At least four steps make up the quarter turn: a count of 2 becomes 4 and gives a step of
    // 22.5 degrees, a count of 9 gives 10 degrees.
    if (count < 4) count = 4;
    st.blend_angle_step = M_PI / (2.0 * count);
    st.profile_shell = nullptr;
    st.profile_face = nullptr;
    BrepEdge *start_edge = brep_find_edge(def, st.blend_start_edge_id);
    BrepVertex *start_vertex = brep_find_vertex(def, st.blend_start_vertex_id);
    // Ids of zero or missing chain marks mean that no loop was defined. An id that is set but
    // finds nothing gets the other message below, so the pointers are tested here before on_chain
    // reads them.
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
    // A closed loop ends where it starts. These values are replaced only for an open chain.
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
        // A missing end vertex also leaves ep null, so the test below covers both cases.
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
    // No profile points have been set up yet, so this exit has nothing to release. From the next
    // call on, each way out goes through blend_release_working_records.
    if (bool_break_requested()) return 1;
    if (!blend_set_profile_points(count)) {
        blend_release_working_records();
        return 0;
    }
    int result = 1;
    if (!bool_break_requested()) {
        // The sign comes from blend_concave alone: a radius of 3 or -3 gives an offset of 3 on a
        // concave chain and -3 otherwise.
        const double offset = st.blend_concave ? std::fabs(radius) : -std::fabs(radius);
        result = blend_loop_conic(start_edge, end_edge, start_vertex, end_vertex, sp, ep, offset, st.blend_open);
    }
    blend_release_working_records();
    return result;
}

// blend_loop_hook is local to this file, so the hook table can reach it only after this has run.
void blend_loop_attach() { blend_engine_hooks().blend_loop = blend_loop_hook; }
