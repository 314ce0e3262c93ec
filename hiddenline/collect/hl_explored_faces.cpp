// The scene faces of an explored solid; see hl_explored_faces.h.
#include "hiddenline/collect/hl_explored_faces.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/solid_drawing/solid_explore.h"
#include "graphics/styles/hatches.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "model/store/item_layout.h"

namespace {

// Turns the running explore walk of a solid into scene faces. An outer loop opens a face and the
// hole loops after it join that face; the next outer loop, a walk error or the end of the walk
// finishes it, so normal, mean plane and shade are worked out with its holes in place. Points are
// taken into the hidden-line frame first, and the facing found on the outer loop sets the building
// direction of the holes too. Finished faces go to the front of the item's list.
const int kMaxLoops = 100000;

// Ends a face: its plane and shade, onto the item's list (released when it
// got no contour). In a shaded drawing a face without a fill colour is an
// unshaded face, whose edges the drawing draws.
void end_face(HlObject *o, int fill, int shading, HlItemOut *out) {
    // No face is open before the first outer loop or after an outer loop of fewer than three
    // points, so null is a normal case.
    if (!o) return;
    HlFace *f = static_cast<HlFace *>(o->body);
    // The normal must come first: the offset below is measured along the plane a, b, c it stores.
    // A face without area has none and is dropped.
    if (!f->contours || !hl_face_normal(o)) {
        hl_object_release(o);
        return;
    }
    // The offset is the mean over all vertices, so a slightly warped face gets a middle plane:
    // offsets 5.0, 5.0, 5.2 and 5.2 give 5.1.
    double d = 0;
    int n = 0;
    for (const HlLoop *l = f->contours; l; l = l->next) {
        const HlVertex *v = l->ring;
        do {
            d += f->plane[0] * v->point->x + f->plane[1] * v->point->y + f->plane[2] * v->point->z;
            ++n;
            v = v->next;
        } while (v != l->ring);
    }
    f->plane[3] = n ? d / n : 0;
    if (shading) {
        if (fill >= 1) hl_face_shade(o, fill);
        // Read after hl_face_shade, which may have cleared the unshaded bit.
        out->status |= (o->status & kHlObjectUnshaded) ? 2 : 1;
    }
    o->next = out->objects;
    out->objects = o;
    hl_widen_face_box(out, o);
}

}  // namespace

int hl_collect_explored_faces(int pen, int fill, int culling, int shading, HlItemOut *out, bool *closed_shell) {
    if (closed_shell) *closed_shell = false;
    std::unordered_map<int32_t, int> edge_uses;
    int32_t err = 0;
    HlObject *face = nullptr;
    bool away_face = false;
    int32_t follows = 1;
    for (int k = 0; follows && k < kMaxLoops; ++k) {
        const SolidLoop loop = solid_explore_next_loop(&follows, &err);
        if (err != 0) {
            end_face(face, fill, shading, out);
            return 0;
        }
        const size_t n = loop.points.size();
        // Counted before short or stray loops are skipped, so that their edges still take part in
        // the closed test.
        if (closed_shell)
            for (const int32_t e : loop.edges) ++edge_uses[e];
        if (!loop.hole) {
            end_face(face, fill, shading, out);
            face = nullptr;
            if (n < 3) continue;
        } else if (!face || n < 3) {
            continue;
        }
        std::vector<HlPoint *> pts(n);
        for (size_t i = 0; i < n; ++i) {
            pts[i] = hl_view_point(loop.points[i].data());
            if (!pts[i]) return 0;
        }
        if (!loop.hole) {
            double normal[3] = {0, 0, 0};
            for (size_t i = 0; i < n; ++i) hl_newell_add(normal, pts[i], pts[(i + 1) % n]);
            const double l = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            if (l > 0)
                for (double &x : normal) x /= l;
            int away = 0, not_hider = 0;
            hl_facing(normal, pts[0], culling, &away, &not_hider);
            if (!(face = hl_face_object_new(kInstance, false))) return 0;
            HlFace *f = static_cast<HlFace *>(face->body);
            f->flags |= kHlFaceHasDrawnEdge;
            if (away) f->flags |= kHlFaceBackFacing;
            if (not_hider) f->flags |= kHlFaceNotHider;
            away_face = away != 0;
        }
        HlLoop *contour = hl_face_add_contour(face);
        if (!contour) return 0;
        for (size_t i = 0; i < n; ++i) {
            const int ok = hl_loop_add_vertex(face, contour, pts[i], loop.visible[i] ? pen : 0, away_face);
            // A point equal to the one before it gets no vertex of its own and would otherwise
            // stay behind unused.
            hl_point_release_unused(pts[i]);
            if (!ok) return 0;
        }
        hl_loop_close(contour, away_face);
    }
    end_face(face, fill, shading, out);
    // A walk cut off by kMaxLoops proves nothing, so it must have ended. One edge used once, an
    // open border, is enough to deny the volume.
    if (closed_shell && !follows && !edge_uses.empty()) {
        bool twice = true;
        for (const auto &e : edge_uses) twice = twice && e.second == 2;
        *closed_shell = twice;
    }
    return 1;
}

HlHatchFrame *hl_item_hatch_frame(int hatch_number) {
    if (hatch_number < 1) return nullptr;
    int pens[2] = {0, 0};
    double angles[2] = {0, 0}, gaps[8] = {};
    if (!hatch_table_entry(hatch_number, pens, angles, gaps)) return nullptr;
    return hl_hatch_new();
}
