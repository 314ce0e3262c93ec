// The facets of the edge fillet's round.
#include "modeller/blends/fillet/fillet_surface.h"

#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"

// Peels facets off the strip one at a time, from profile vertex 0 towards vertex n, with rest
// holding the face still to be divided.
int fillet_make_surface(SolidDefinition *def, int32_t strip, const FilletArcs &arcs,
                        const std::vector<int32_t> &ps, const std::vector<int32_t> &pe) {
    const size_t points = size_t(arcs.n + 1);
    if (ps.size() != points || pe.size() != points) return modeller_fail("\nError - fillet profiles are inconsistent\n");
    // With a highest tag of 7, all facets share -8 and the counter moves to 8.
    const int32_t tag = -(def->highest_face_tag + 1);
    def->highest_face_tag += 1;
    int32_t rest = strip;
    for (int k = 1; k <= arcs.n; ++k) {
        double normal[3];
        if (!fillet_facet_normal(arcs, k, normal)) return modeller_fail("\nError - failed to calculate normal of facet\n");
        int32_t facet = rest;
        // The last facet needs no cut: n facets take n - 1 cuts, and what remains is facet n.
        if (k < arcs.n) {
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            if (!fillet_cut_face(def, rest, ps[size_t(k)], pe[size_t(k)], normal, 1, &cut, &made)) return 0;
            // Either side of the cut may be the new face; only the facet's side still holds vertex
            // k - 1.
            const bool made_is_facet = fillet_face_has_vertex(def, made->id, ps[size_t(k - 1)]);
            facet = made_is_facet ? made->id : rest;
            rest = made_is_facet ? rest : made->id;
        }
        BrepFace *f = brep_find_face(def, facet);
        if (!f || !fillet_set_plane(def, f, normal)) return modeller_fail(kMsgFailedToFindAddress);
        f->tag = tag;
    }
    return 1;
}
