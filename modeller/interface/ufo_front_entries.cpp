// The by-reference entries to the clash, validity, offset and blend fronts
// and the blend selection's state across calls
// (modeller/interface/ufo_front_entries.h).
#include "modeller/interface/ufo_front_entries.h"

#include "kernel/messages/output.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/interface/ufo_interface.h"

namespace {

// The selection blend in progress.
struct BlendSelection {
    int32_t selected = -1;  // the selected solid, -1 none
    int32_t count = 0;      // selections made so far
    // Set by a pick and cleared by an undo, so two undos in a row are refused.
    int undo_allowed = 0;
    // Handed to the engine on each call; it stays 1 until a pick has succeeded.
    int first_call = 1;
    int closed = 0;  // the chain closed into a loop by the last pick
};

BlendSelection g_selection;

const char *const kNoSuchBlend = "\nError - non-existent blending requested\n";

}  // namespace

void ufo_blend_select_reset() { g_selection = BlendSelection(); }

int ufo_blend_select_closed() { return g_selection.closed; }

int ufo_blend_by_kind(int32_t id, int32_t kind, int32_t edge, int32_t vertex, int32_t arcs, int32_t check, double r1,
                      double r2) {
    // Kind 1 ignores vertex and r2 and passes r1 for both ends. Kinds 3 and 4 take the same path
    // here and use neither edge, vertex nor r2; they differ only in what the by-reference entries
    // clear.
    switch (kind) {
        case 1: return ufo_fillet_edge(id, edge, 0, arcs, check, r1, r1);
        case 2: return ufo_fillet_edge(id, edge, vertex, arcs, check, r1, r2);
        case 3:
        case 4: return ufo_blend_edges(id, 2, arcs, check, r1);
        default: vel_printf(kNoSuchBlend); return 0;
    }
}

extern "C" {

void ufo_clash(int32_t a, int32_t b, int32_t option, int32_t mode,
               double distance, int32_t *verdict, int32_t *err) {
    *err = 0;
    // Equal ids ask about one solid alone, so option, mode and distance are not used on this path.
    if (a == b) {
        if (!ufo_validity_test(a, verdict)) {
            vel_printf("\nError - failed to test for self-intersection\n");
            *err = 1;
        }
        return;
    }
    if (!ufo_clash_test(a, b, option, mode, distance, verdict)) {
        vel_printf("\nError - failed to perform clash analysis\n");
        *err = 1;
    }
}

void ufo_offset(const int32_t *id, const double *distance, int32_t *err) {
    *err = ufo_offset_solid(*id, *distance) ? 0 : 1;
}

void ufo_blend(const int32_t *id, const int32_t *kind, const int32_t *edge, int32_t *vertex, int32_t *cleared,
               const int32_t *arcs, const int32_t *check, const double *r1, double *r2, int32_t *err) {
    // The caller's variables are changed before the blend is tried, so they keep the new values
    // even when it fails.
    if (*kind == 1) {
        *vertex = 0;
        *r2 = *r1;
    }
    if (*kind == 4) *cleared = 0;
    *err = ufo_blend_by_kind(*id, *kind, *edge, *vertex, *arcs, *check, *r1, *r2) ? 0 : 1;
}

void ufo_blend_select(int32_t count, int32_t id, int32_t kind, int32_t first,
                      int32_t *second, int32_t tf, const double t[3], int32_t sf, const double s[3],
                      int32_t rf, const double g[9], int32_t selection, int32_t engine,
                      int32_t *result) {
    BlendSelection &st = g_selection;
    *result = 0;
    double pick[16], normals[9];
    // With the three flags 0, the result is the identity and t, s and g are not read. Finishing
    // and undoing use these matrices; a pick replaces them below.
    placement_matrices(0, t, 0, s, 0, g, pick, normals);
    if (count == 0) {
        // The engine is told of the end only if a solid was selected. Its outcome is ignored,
        // since the state is cleared either way and *result stays 0.
        if (st.selected != -1) {
            int32_t engine_result = engine, err = 0;
            ufo_blend_pick(st.selected, first, *second, 0, st.first_call, pick, selection, &engine_result, &err);
        }
        ufo_blend_select_reset();
        return;
    }
    if (count == -1) {
        if (st.count <= 0) {
            vel_printf("\nError - there are no selections to undo\n");
            *result = 1;
            return;
        }
        if (!st.undo_allowed) {
            vel_printf("\nError - previous selection is undone already\n");
            *result = 1;
            return;
        }
    } else {
        // While a selection is open, each further pick must be on the same solid; with -1 stored,
        // the first pick may name any.
        if (st.selected != -1 && st.selected != id) {
            vel_printf("\nError - a different ufo has been selected\n");
            *result = 1;
            return;
        }
        if (!placement_matrices(tf, t, sf, s, rf, g, pick, normals)) {
            vel_printf("\nError - invalid instancing matrix\n");
            *result = 1;
            return;
        }
    }
    // Tested after the finishing branch, so count 0 works with whatever kind is passed, whereas an
    // undo needs 3 or 4.
    if (kind != 3 && kind != 4) {
        vel_printf(kNoSuchBlend);
        *result = 1;
        return;
    }
    if (kind == 4) *second = 0;
    // An undo goes to the stored solid; the caller's id is ignored.
    const int32_t solid = count == -1 ? st.selected : id;
    int32_t engine_result = engine, err = 0;
    // Returning here leaves the stored state as it was before the call, so a refused pick can be
    // tried again. Kind 4 has already cleared *second by then.
    if (!ufo_blend_pick(solid, first, *second, count, st.first_call, pick, selection, &engine_result, &err)) {
        *result = err ? 1 : 2;
        return;
    }
    st.selected = solid;
    st.first_call = 0;
    // The engine reports a pick's closed flag; an undo always opens the chain.
    st.closed = count == 1 ? engine_result : 0;
    // The count follows picks and undos: two picks give 2, an undo then gives 1.
    st.count += count;
    st.undo_allowed = count == 1;
    // Undoing the sole selection clears everything, so the next pick may choose another solid and
    // counts as a first call again.
    if (st.count == 0) ufo_blend_select_reset();
}

}  // extern "C"
