// The blend and fillet fronts: a solid is prepared for the blend engine
// (which works in the solid's local frame with a uniform scale, so that
// the rounds come out round in world space), the engine is asked to select,
// blend or fillet edges, and the result is checked for self-intersection
// on request.
#include "kernel/messages/output.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/front_support.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/modeller_geometry.h"

namespace {

// The non-uniform part of a placement's scale, applied to the definition
// while the engine runs.
struct Stretch {
    bool applied = false;
    double s[16], s_inv[9];
    double k = 1.0;
};

// Splits m's scale into k and a stretch, and applies the stretch to def
// when the scale is not uniform. 0 after "failed to instantiate a UFO".
int apply_stretch(SolidDefinition *def, const double m[16], Stretch *st) {
    st->applied = false;
    if (!mat_scale_split(m, st->s, st->s_inv, &st->k)) return 1;
    if (!ufo_apply_matrix(def, st->s, st->s_inv)) return front_fail("\nError - failed to instantiate a UFO\n");
    st->applied = true;
    return 1;
}

// Takes an applied stretch off def again (its reciprocal). 0 after
// "failed to instantiate a UFO".
int remove_stretch(SolidDefinition *def, Stretch *st) {
    if (!st->applied) return 1;
    double s[16], s_inv[9];
    mat_copy(4, st->s, s);
    mat_copy(3, st->s_inv, s_inv);
    for (int j = 0; j < 3; ++j) {
        s[j * 5] = 1.0 / s[j * 5];
        s_inv[j * 4] = 1.0 / s_inv[j * 4];
    }
    st->applied = false;
    if (!ufo_apply_matrix(def, s, s_inv)) return front_fail("\nError - failed to instantiate a UFO\n");
    return 1;
}

// Finds the instance, makes its definition uptr_a and uptr_b and sets the
// tolerance from its world box (carried by m when given).
UfoInstance *prepare(int32_t id, const double *m = nullptr) {
    UfoInstance *inst = front_find(id);
    if (!inst) return nullptr;
    uptr_a = uptr_b = inst->def;
    return front_set_tolerance(inst, nullptr, m) ? inst : nullptr;
}

// The self-intersection check of the faces the engine added (tagged above
// h) in the blend's shell against the old ones. 1 done (also after a
// break), 0 after a message.
int check_self_intersection(int32_t shell, int32_t h, const char *found_message) {
    int found = 0;
    if (!bool_self_intersect_faces(shell, h + 1, &found))
        return front_fail("\nError - failed to test for self-intersection\n");
    if (bool_break_requested()) return 1;
    if (found) return front_fail(found_message);
    return 1;
}

}  // namespace

int ufo_blend_edges(int32_t id, int32_t blend_type, int32_t arc_count, int32_t check, double radius) {
    bool_break_clear();
    UfoInstance *inst = prepare(id);
    if (!inst) return 0;
    if (tol_zero(radius)) return front_fail("\nError - invalid blend radius\n");
    if (!blend_engine_hooks().blend_loop) return blend_engine_missing("blend_loop");
    Stretch st;
    if (!apply_stretch(uptr_a, inst->placement, &st)) return 0;
    const int32_t h = uptr_a->highest_face_tag;
    int32_t shell = 0;
    if (!blend_engine_hooks().blend_loop(blend_type, arc_count, radius / st.k, &shell)) {
        remove_stretch(uptr_a, &st);
        return 0;
    }
    if (bool_break_requested()) return remove_stretch(uptr_a, &st);
    if (!remove_stretch(uptr_a, &st)) return 0;
    brep_clear_marks(uptr_a, 2 | 4 | 8);
    if (check != 1) return 1;
    return check_self_intersection(shell, h, "\nError - blending will cause self-intersection\n");
}

int ufo_fillet_edge(int32_t id, int32_t edge, int32_t vertex, int32_t arc_count, int32_t check, double radius1,
                    double radius2) {
    bool_break_clear();
    UfoInstance *inst = prepare(id);
    if (!inst) return 0;
    // A round has a positive radius at both ends; a negative one would put
    // the tangent lines outside the faces and fail later with a message
    // about the wrong thing.
    if (tol_zero(radius1) || tol_zero(radius2) || radius1 < 0 || radius2 < 0)
        return front_fail("\nError - invalid fillet radius\n");
    if (!blend_engine_hooks().fillet_edge) return blend_engine_missing("fillet_edge");
    Stretch st;
    if (!apply_stretch(uptr_a, inst->placement, &st)) return 0;
    const int32_t h = uptr_a->highest_face_tag;
    int32_t shell = 0;
    const int done = blend_engine_hooks().fillet_edge(edge, vertex, arc_count, radius1 / st.k, radius2 / st.k, &shell);
    if (!remove_stretch(uptr_a, &st) || !done) return 0;
    // A break is no success: the caller must not take the solid for filleted.
    if (done == kBlendInterrupted) return front_fail("\nError - filleting was interrupted\n");
    brep_clear_marks(uptr_a, 4);
    if (check != 1) return 1;
    return check_self_intersection(shell, h, "\nError - filleting will cause self-intersection\n");
}

int ufo_blend_pick(int32_t id, int32_t first, int32_t second, int32_t mode, int32_t engine, const double pick[16],
                   int32_t selection, int32_t *result, int32_t *err) {
    *err = 0;
    *result = 0;
    UfoInstance *inst = front_find(id);
    if (!inst) {
        *err = 1;
        return 0;
    }
    uptr_a = uptr_b = inst->def;
    BlendEngineHooks &engine_hooks = blend_engine_hooks();
    if (mode == -1 || mode == 0) {
        if (!engine_hooks.blend_selection_undo) return *err = 1, blend_engine_missing("blend_selection_undo");
        if (mode == 0) brep_clear_marks(uptr_a, 4 | 8);
        return engine_hooks.blend_selection_undo(mode == -1 ? 0 : 1, result) ? 1 : 0;
    }
    if (!engine_hooks.blend_select_segment) return *err = 1, blend_engine_missing("blend_select_segment");
    double m[16];
    mat_mult(4, pick, inst->placement, m);
    if (!front_set_tolerance(inst, nullptr, m)) return 0;
    Stretch st;
    if (!apply_stretch(uptr_a, m, &st)) return 0;
    const int done = engine_hooks.blend_select_segment(first, second, engine, selection, result, err);
    // A refused selection leaves the solid as it was: the stretch goes
    // whether or not the engine took the segment.
    if (!remove_stretch(uptr_a, &st)) return 0;
    if (!done && *err) return 0;
    return done;
}
