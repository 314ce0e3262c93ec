// Other shells in the way of a round.
#include "modeller/blends/fillet/fillet_other_shells.h"

#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_pieces.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"

int fillet_other_shells_clear(const SolidDefinition *def, const BrepEdge *e, const FilletArcs &arcs) {
    // A round filling in an inside edge adds material where there was
    // none: another body in its way is what the self-intersection check
    // looks for.
    if (arcs.sense < 0) return 1;
    const double *ps = fillet_vertex_point(def, e->vstart), *pe = fillet_vertex_point(def, e->vend);
    if (!ps || !pe) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    // Fanned from the edge: per facet the prism of the edge and the
    // facet's chords at the two ends.
    std::vector<FilletPiece> pieces;
    for (int k = 1; k <= arcs.n; ++k)
        fillet_prism_pieces(ps, arcs.start_point(k - 1), arcs.start_point(k), pe, arcs.end_point(k - 1),
                            arcs.end_point(k), &pieces);
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &x) {
        if (!clear || x.shell == e->shell) return;
        const double *a = fillet_vertex_point(def, x.vstart), *b = fillet_vertex_point(def, x.vend);
        if (!a || !b) return;
        for (const FilletPiece &piece : pieces)
            if (fillet_segment_enters(piece, a, b)) clear = false;
    });
    if (!clear) vel_printf("\nError - interference detected\n");
    return clear ? 1 : 0;
}
