// The collector of solid instances: the faces of the instance's solid
// through the modeller's explore walk under the item's placement; see
// hl_collect_curved.h.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/placed/ufo_instances.h"
#include "graphics/projection/view_projection.h"
#include "graphics/solids/modeller_hooks.h"
#include "graphics/solids/solid_explore.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

const int32_t kLastFileNumber = 100;
const int kMaxLoops = 100000;

// The solid of the instance, read from its file when the modeller does not
// hold it (a number of 100 or less); a solid read for a number below 1 is
// temporary and deleted when the collection of the item ends.
struct InstanceSolid {
    int32_t id = 0;
    bool temporary = false;
    ~InstanceSolid() {
        if (!temporary || !solid_modeller_hooks().cokill) return;
        int32_t err = 0;
        solid_modeller_hooks().cokill(&id, &err);
    }
};

bool live_solid(ItemRecord *item, InstanceSolid *solid) {
    const int32_t word = item_int(item, placement_layout::flags2);
    const int32_t number = word / 2;
    if (number > kLastFileNumber) {
        solid->id = number;
        return true;
    }
    SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.coread) {
        hl_stage_missing("solid-object files");
        return false;
    }
    const int length = item_int(item, placement_layout::name_length);
    const int32_t offset = item_int(item, placement_layout::name);
    if (length <= 0 || offset <= 0) return false;
    const std::string name(reinterpret_cast<const char *>(item->data) + offset, size_t(length));
    int32_t id = 0, err = 0;
    h.coread(name.c_str(), &id, &err);
    if (err != 0 || id == 0) return false;
    solid->id = id;
    if (number < 1) solid->temporary = true;
    else item_set_int(item, placement_layout::flags2, id * 2 + (word & 1));
    return true;
}

// Ends a face: its plane and shade, onto the item's list (released when it
// got no contour). In a shaded drawing a face without a fill colour is an
// unshaded face, whose edges the drawing draws.
void end_face(HlObject *o, int fill, int shading, HlItemOut *out) {
    if (!o) return;
    HlFace *f = static_cast<HlFace *>(o->body);
    if (!f->contours || !hl_face_normal(o)) {
        hl_object_release(o);
        return;
    }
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
        out->status |= (o->status & kHlObjectUnshaded) ? 2 : 1;
    }
    o->next = out->objects;
    out->objects = o;
    hl_widen_face_box(out, o);
}

}  // namespace

int hl_collect_ufo(ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.ex_init_ufo || !h.exnxlo || !h.exnxed) {
        hl_stage_missing("the explore walk of the solid modeller");
        return 0;
    }
    const int pen = item_int(item, placement_layout::pen);
    hl_set_current_pen(pen);
    hl_collect().fragment = item->layer + 1;
    int fill = 0;
    if (shading) {
        int32_t values[2] = {0, 0};
        int count = 0, kind = 0;
        if (item_get_attribute(item, 3, 2, values, &count, &kind)) fill = values[0] % 256;
    }
    const bool closed = !(item_int(item, placement_layout::flags3) & 1);
    const int culling = remove_hidden && closed;
    InstanceSolid solid;
    if (!live_solid(item, &solid)) return 0;
    const SolidPlacement at = instance_placement(item);
    const SolidViewTest view = current_view_test();
    int32_t err = 0;
    solid_explore_start(solid.id, at, &err, &view);
    if (err != 0) return 0;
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
            hl_point_release_unused(pts[i]);
            if (!ok) return 0;
        }
        hl_loop_close(contour, away_face);
    }
    end_face(face, fill, shading, out);
    return hl_finish_item_faces(kInstance, closed, 0, nullptr, out);
}
