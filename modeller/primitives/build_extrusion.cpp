// Prisms over a profile (regular extrusions) and their through-holes: the
// outer body's bottom and top faces are kept between calls, so the holes
// of one extrusion are built right after its outer body; each hole's
// bottom face (with its shell) and top face become rings of the outer
// body's faces.
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_builder.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

OuterBody g_regular_outer;

// The next face tag of the definition, given to face f.
void next_tag(SolidDefinition *def, BrepFace *f) { f->tag = ++def->highest_face_tag; }

}  // namespace

int create_regular(int n, const SolidDefinition *outer, const double origin[3], const double bottom_normal[3],
                   const double (*bottom)[3], const double top_normal[3], const double (*top)[3], int32_t *id) {
    if (n < 3) {
        vel_printf("\nError - profile has fewer than three points\n");
        return 0;
    }
    const bool hole = outer != nullptr;
    BrepFace *outer_bottom = nullptr, *outer_top = nullptr;
    if (hole) {
        outer_body_faces(g_regular_outer, outer, &outer_bottom, &outer_top);
        if (!outer_bottom || !outer_top) {
            vel_printf("\nError - no outer body for the hole\n");
            return 0;
        }
    }
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PrimitiveBuilder owned_body(id);
    // A hole works in the outer body's definition: its failures release
    // the whole extrusion, as the outer body's builder would.
    PrimitiveBuilder &b = owned_body;
    if (hole) {
        b.adopt(ufo_state.ufo_current);
    } else if (!b.start(identity, origin)) {
        return 0;
    }
    SolidDefinition *def = b.def();
    BrepVertex *b0, *t0, *bv, *tv;
    BrepFace *bottom_face, *side, *top_face;
    BrepEdge *v0, *v;
    if (!b.mvfs(bottom[0], bottom_normal, &b0, &bottom_face)) return b.fail();
    if (hole) {
        if (!b.kfsmr(bottom_face, outer_bottom)) return b.fail();
    } else {
        next_tag(def, bottom_face);
        g_regular_outer = OuterBody{primitive_build_serial(), *id, def, bottom_face->id, 0};
    }
    if (!b.mev(b0, 1, nullptr, 0, top[0], &t0, &v0)) return b.fail();
    bv = b0;
    tv = t0;
    v = v0;
    for (int i = 1; i < n; ++i) {
        if (b.broken()) return b.stopped();
        BrepVertex *nb, *nt;
        BrepEdge *e, *nv, *top_edge;
        if (!b.mev(bv, 0, v, 0, bottom[i], &nb, &e)) return b.fail();
        if (!b.mev(nb, 0, e, 0, top[i], &nt, &nv)) return b.fail();
        double normal[3];
        if (!plane_normal_4pt(bottom[i - 1], bottom[i], top[i], top[i - 1], normal))
            normal[0] = normal[1] = normal[2] = 0;
        if (!b.mef(tv, 1, v, nt, 0, nv, 0, normal, &top_edge, &side)) return b.fail();
        next_tag(def, side);
        bv = nb;
        tv = nt;
        v = nv;
    }
    double normal[3];
    if (!plane_normal_4pt(bottom[n - 1], bottom[0], top[0], top[n - 1], normal)) normal[0] = normal[1] = normal[2] = 0;
    BrepEdge *closing;
    if (!b.mef(b0, 1, v0, bv, 0, v, 0, normal, &closing, &side)) return b.fail();
    next_tag(def, side);
    if (!b.mef(t0, 0, v0, tv, 1, v, 0, top_normal, &closing, &top_face)) return b.fail();
    if (hole) {
        if (!b.kfmrg(top_face, outer_top)) return b.fail();
    } else {
        next_tag(def, top_face);
        g_regular_outer.top = top_face->id;
    }
    return b.done();
}
