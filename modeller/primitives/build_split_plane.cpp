// The square lamina that the split and section operations cut with: a
// rectangle in the plane n.X = d over the box enlarged by half its size,
// two faces on one loop, the cutting face marked.
#include <cmath>

#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/primitives/primitive_solids.h"

int ufo_build_split_plane(const double n[3], double d, const double min[3], const double max[3],
                          SolidDefinition **out) {
    *out = nullptr;
    const double ax = std::fabs(n[0]), ay = std::fabs(n[1]), az = std::fabs(n[2]);
    const int dom = ax > ay && ax > az ? 0 : ay > az ? 1 : 2;
    const int s1 = (dom + 1) % 3, s2 = (dom + 2) % 3;
    double lo[2], hi[2];
    const int span[2] = {s1, s2};
    for (int k = 0; k < 2; ++k) {
        const double h = (max[span[k]] - min[span[k]]) / 2;
        lo[k] = min[span[k]] - h;
        hi[k] = max[span[k]] + h;
    }
    // The corner (first spanning coordinate, second), its dominant
    // coordinate solved from the plane.
    auto corner = [&](double u, double v, double p[3]) {
        p[s1] = u;
        p[s2] = v;
        p[dom] = (d - n[s1] * u - n[s2] * v) / n[dom];
    };
    if (n[dom] == 0.0) return 0;
    SolidDefinition *def = solid_definition_new();
    if (!def) return 0;
    def->highest_face_tag = 1;
    double p0[3], p1[3], p2[3], p3[3];
    corner(hi[0], lo[1], p0);
    corner(lo[0], lo[1], p1);
    corner(lo[0], hi[1], p2);
    corner(hi[0], hi[1], p3);
    BrepVertex *v0, *v1, *v2, *v3;
    BrepEdge *e1, *e2, *e3, *e4;
    BrepFace *f0, *f1;
    BrepShell *shell;
    const bool ok = brep_mvfs(def, p0, n, &v0, &f0, &shell) && brep_mev(def, v0, 1, nullptr, 0, 0, p1, &v1, &e1) &&
                    brep_mev(def, v1, 1, e1, 0, 0, p2, &v2, &e2) && brep_mev(def, v2, 1, e2, 0, 0, p3, &v3, &e3) &&
                    brep_mef(def, v3, 1, e3, v0, 0, e1, 0, 0, n, &e4, &f1);
    if (!ok) {
        solid_definition_free(def);
        return 0;
    }
    BrepFace *marked = n[dom] < 0 ? f0 : f1;
    marked->class_word = 1;
    marked->tag = 1;
    *out = def;
    return 1;
}
