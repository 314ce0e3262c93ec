// Hatching a section face of the edge method; see hl_hatch_face.h.
#include "hiddenline/output/hl_hatch_face.h"

#include <vector>

#include "graphics/styles/hatches.h"
#include "hiddenline/hl_records.h"
#include "hiddenline/visibility/hl_draw_pieces.h"

namespace {

void put(const HlFace *f, const HlPoint *p, std::vector<double> &points) {
    double e[3];
    hl_face_plane_point(f, p->x, p->z, e);
    points.insert(points.end(), e, e + 3);
}

}  // namespace

void hl_hatch_face(const HlObject *o) {
    const HlFace *f = static_cast<const HlFace *>(o->body);
    if (!f || !f->hatch || !(f->flags & kHlFaceSection)) return;
    const int number = int(f->flags & kHlFaceShadeMask);
    const int kind = int((f->flags >> kHlFaceHatchKindShift) & 31u);
    if (!kind && !number) return;
    const HlLoop *outer = f->contours;
    if (!outer || !outer->ring) return;
    // One closed path: the outer contour, then each hole followed by its
    // first point again and the outer contour's last point, so that the
    // even-odd hatching leaves the holes.
    std::vector<double> points;
    const HlPoint *outer_last = outer->ring->previous->point;
    for (const HlLoop *c = outer; c; c = c->next) {
        const HlVertex *v = c->ring;
        if (!v) continue;
        do {
            put(f, v->point, points);
            v = v->next;
        } while (v != c->ring);
        if (c != outer) {
            put(f, c->ring->point, points);
            put(f, outer_last, points);
        }
    }
    const int n = int(points.size() / 3);
    if (n >= 3) hatch_fill_polygon(points.data(), n, kind ? kind : number);
}
