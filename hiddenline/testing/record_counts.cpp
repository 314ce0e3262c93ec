// The records of each group of pools taken and not yet released.
#include "hiddenline/testing/hiddenline_testing.h"

#include "hiddenline/hl_scene_pools_internal.h"
#include "hiddenline/polygon/clip_pools_internal.h"
#include "hiddenline/tess/tess_pools_internal.h"

// Adds up the outstanding counts of the pools in one group, read through a const reference, so a
// check changes no pool. Each sum names its pools by hand: a pool left out goes uncounted.
long hl_records_outstanding(void) {
    const ScenePools &p = hl_scene_pools();
    return p.points.outstanding() + p.vertices.outstanding() + p.boxes.outstanding() + p.faces.outstanding() +
           p.objects.outstanding() + p.edges.outstanding() + p.linesets.outstanding() + p.cuts.outstanding() +
           p.hatches.outstanding() + p.axes.outstanding();
}

// Only the total is returned: two vertices and one contour still out give 3, without telling which
// pool holds them.
long clip_records_outstanding(void) {
    const ClipPools &p = clip_pools();
    return p.vertices.outstanding() + p.contours.outstanding() + p.regions.outstanding() + p.links.outstanding() +
           p.pairs.outstanding() + p.polygons.outstanding();
}

long tess_records_outstanding(void) {
    const TessPools &p = tess_pools();
    return p.points.outstanding() + p.edges.outstanding() + p.sides.outstanding() + p.patches.outstanding();
}
