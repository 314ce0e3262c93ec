// Clipping faces to the view volume; see hl_clip_faces.h. Each contour is
// cut by the two planes of a slab in turn (the lower, then the upper bound):
// the nodes on the kept side stay, a node is inserted where an edge crosses
// the plane, and the parts of the contour that lay beyond are replaced by
// the edge along the plane from the exit to the next entry.
#include "hiddenline/collect/hl_clip_faces.h"

#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"

namespace {

enum Slab { kSlabX = 0, kSlabDepth = 1, kSlabZ = 2 };

// The signed distance of p inside one bounding plane of a slab (positive
// inside): bound 0 the lower, 1 the upper.
double inside_value(const HlPoint *p, int slab, int bound) {
    const HlCollectState &c = hl_collect();
    const double coord = slab == kSlabX ? p->x : slab == kSlabDepth ? p->y : p->z;
    if (slab == kSlabDepth || !c.perspective) {
        const double lo = slab == kSlabX ? c.xmin : slab == kSlabDepth ? c.near : c.zmin;
        const double hi = slab == kSlabX ? c.xmax : slab == kSlabDepth ? c.far : c.zmax;
        return bound == 0 ? coord - lo : hi - coord;
    }
    const double *n = slab == kSlabX ? c.side_x[bound] : c.side_z[bound];
    return -(n[0] * coord + n[1] * p->y);
}

// One node of a clipped contour: its point, the contour node whose pen its
// outgoing edge keeps (none: the edge runs along the bounding plane).
struct OutNode {
    HlPoint *point;
    const HlVertex *pen;
    bool on_plane;  // the node lies on the bounding plane
};

// Cuts the ring (as nodes) by one plane; new points are taken from the pool
// (use count 0 until a node takes them). false: memory exhausted.
bool cut_ring(std::vector<OutNode> &ring, int slab, int bound, std::vector<HlPoint *> *created) {
    const double t2 = hl_state().tol2;
    const size_t n = ring.size();
    std::vector<double> s(n);
    bool any_out = false;
    for (size_t i = 0; i < n; ++i) {
        s[i] = inside_value(ring[i].point, slab, bound);
        if (s[i] < -t2) any_out = true;
    }
    if (!any_out) return true;
    std::vector<OutNode> out;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const OutNode &d = ring[i], &e = ring[j];
        const bool d_in = s[i] >= -t2, e_out = s[j] < -t2;
        if (d_in) {
            OutNode kept = d;
            kept.on_plane = std::fabs(s[i]) <= t2;
            // From a node on the plane towards the far side, the edge now
            // runs along the plane to the next entry.
            if (kept.on_plane && e_out) kept.pen = nullptr;
            out.push_back(kept);
        }
        if ((s[i] > t2 && s[j] < -t2) || (s[i] < -t2 && s[j] > t2)) {
            HlPoint *v = hl_point_new();
            if (!v) return false;
            created->push_back(v);
            const double f = s[i] / (s[i] - s[j]);
            v->x = d.point->x + f * (e.point->x - d.point->x);
            v->y = d.point->y + f * (e.point->y - d.point->y);
            v->z = d.point->z + f * (e.point->z - d.point->z);
            // The exit starts the edge along the plane; the entry keeps the
            // pen of the edge it lies on.
            out.push_back({v, s[i] > t2 ? nullptr : d.pen, true});
        }
    }
    ring.swap(out);
    return true;
}

// The pen of an edge along a bounding plane: not drawn on a window bound;
// on the near or far plane the face object's pen with the override.
void plane_pen(const HlObject *object, int slab, HlVertex *v) {
    v->colour = v->dash = v->thickness = 0;
    v->fragment = 0;
    v->item = 0;
    if (slab != kSlabDepth) return;
    int colour = (object->type_word >> 7) & 0xff, thickness = (object->type_word >> 15) & 0xff,
        dash = object->dash;
    hl_override_pen(&colour, &dash, &thickness);
    v->colour = uint8_t(colour);
    v->dash = uint8_t(dash);
    v->thickness = uint8_t(thickness);
    v->fragment = object->fragment;
    v->item = object->item;
}

// Makes a new contour of the nodes; nullptr when memory ran out. Records
// the near-plane section segments when asked.
HlLoop *build_contour(const std::vector<OutNode> &ring, const HlObject *object, int slab, bool section,
                      bool *ok) {
    *ok = false;
    HlLoop *loop = &hl_box_new()->loop;
    if (!loop) return nullptr;
    const HlFace *face = static_cast<const HlFace *>(object->body);
    HlVertex *first = nullptr, *last = nullptr;
    for (size_t i = 0; i < ring.size(); ++i) {
        const OutNode &node = ring[i], &next = ring[(i + 1) % ring.size()];
        HlVertex *v = hl_vertex_new();
        if (!v) {
            hl_loop_release(loop);
            return nullptr;
        }
        v->point = node.point;
        ++node.point->use_count;
        v->flags = kHlVertexBase;
        if (node.pen) {
            v->colour = node.pen->colour;
            v->dash = node.pen->dash;
            v->thickness = node.pen->thickness;
            v->fragment = node.pen->fragment;
            v->item = node.pen->item;
            v->flags |= node.pen->flags & 7u;
        } else {
            plane_pen(object, slab, v);
        }
        // An edge along the near plane of a section: not drawn, recorded.
        if (section && node.on_plane && next.on_plane &&
            std::fabs(node.point->y - hl_collect().near) <= hl_state().tol2 &&
            std::fabs(next.point->y - hl_collect().near) <= hl_state().tol2) {
            HlPoint *a = node.point, *b = next.point;
            if (!(face->flags & kHlFaceBackFacing)) std::swap(a, b);
            if (!hl_add_section_segment(a, b, v->colour, v->dash, v->thickness, v->fragment)) {
                hl_vertex_release(v);
                hl_loop_release(loop);
                return nullptr;
            }
            v->colour = 0;
        }
        if (!first) {
            first = v;
        } else {
            last->next = v;
            v->previous = last;
        }
        last = v;
        hl_box_widen(loop->box, node.point->x, node.point->z);
    }
    last->next = first;
    first->previous = last;
    loop->ring = first;
    *ok = true;
    return loop;
}

// The nodes of a contour ring.
std::vector<OutNode> ring_nodes(const HlLoop *loop) {
    std::vector<OutNode> nodes;
    const HlVertex *v = loop->ring;
    if (!v) return nodes;
    do {
        nodes.push_back({v->point, v, false});
        v = v->next;
    } while (v && v != loop->ring);
    return nodes;
}

// Releases the points that the cutting made but no node took.
void release_unused(const std::vector<HlPoint *> &created) {
    for (HlPoint *p : created)
        if (p->use_count == 0) {
            p->use_count = 1;
            hl_point_release(p);
        }
}

// Clips one face by one slab. *keep: the object stays (possibly with new
// contours); otherwise the caller releases it. false: memory exhausted.
bool clip_face_slab(HlObject *object, int slab, bool section, bool *keep) {
    HlFace *face = static_cast<HlFace *>(object->body);
    *keep = false;
    if (!face->contours || !face->contours->ring) return true;
    const double t = hl_state().tol, t2 = hl_state().tol2;
    // A face parallel to the bounding planes stays whole only strictly inside.
    {
        const HlVertex *first = face->contours->ring;
        const double a0 = inside_value(first->point, slab, 0), b0 = inside_value(first->point, slab, 1);
        bool parallel = true;
        for (const HlVertex *v = first->next; v != first && parallel; v = v->next)
            parallel = std::fabs(inside_value(v->point, slab, 0) - a0) <= t2 &&
                       std::fabs(inside_value(v->point, slab, 1) - b0) <= t2;
        if (parallel) {
            *keep = a0 > t && b0 > t;
            return true;
        }
    }
    HlLoop *new_contours = nullptr, **tail = &new_contours;
    bool first_contour = true;
    for (HlLoop *loop = face->contours; loop; loop = loop->next) {
        std::vector<OutNode> nodes = ring_nodes(loop);
        std::vector<HlPoint *> created;
        if (!cut_ring(nodes, slab, 0, &created) || !cut_ring(nodes, slab, 1, &created)) return false;
        HlLoop *contour = nullptr;
        if (nodes.size() >= 3) {
            bool built = false;
            contour = build_contour(nodes, object, slab, section && slab == kSlabDepth, &built);
            if (!built) return false;
        }
        release_unused(created);
        if (!contour) {
            if (first_contour) return true;  // the outer contour lies wholly outside
            continue;
        }
        first_contour = false;
        *tail = contour;
        tail = &contour->next;
    }
    for (HlLoop *loop = face->contours; loop;) {
        HlLoop *n = loop->next;
        hl_loop_release(loop);
        loop = n;
    }
    face->contours = new_contours;
    object->ymin = 1.7976931348623157e308;
    object->ymax = -1.7976931348623157e308;
    face->flags &= ~kHlFaceHasDrawnEdge;
    const HlVertex *v = new_contours->ring;
    do {
        if (v->point->y < object->ymin) object->ymin = v->point->y;
        if (v->point->y > object->ymax) object->ymax = v->point->y;
        if (v->colour) face->flags |= kHlFaceHasDrawnEdge;
        v = v->next;
    } while (v != new_contours->ring);
    *keep = true;
    return true;
}

}  // namespace

int hl_clip_faces(HlObject **list, int clip_code, int section) {
    static const struct {
        int bit, mask, slab;
    } kPasses[3] = {{kClipDepth, 7, kSlabDepth}, {kClipWindowX, 5, kSlabX}, {kClipWindowZ, 4, kSlabZ}};
    for (const auto &pass : kPasses) {
        if (!(clip_code & pass.bit)) continue;
        const int pass_section = pass.slab == kSlabDepth ? section : 0;
        HlObject *rest = *list, *kept = nullptr, **tail = &kept;
        *list = nullptr;
        while (rest) {
            HlObject *o = rest;
            rest = o->next;
            o->next = nullptr;
            const HlFace *f = static_cast<const HlFace *>(o->body);
            const double *b = f->contours ? f->contours->box : nullptr;
            int code = pass.mask, outside = 0;
            if (b) hl_box_clip_code(b[0], b[2], o->ymin, o->ymax, b[1], b[3], pass_section, &code, &outside);
            bool keep = true;
            if (!b || (outside && !(pass.slab == kSlabDepth && pass_section && (code & kClipDepth)))) {
                keep = false;
            } else if (code & pass.bit) {
                if (!clip_face_slab(o, pass.slab, pass_section != 0, &keep)) {
                    *list = kept;  // the rest stays in the pools until they are freed
                    return 0;
                }
            }
            if (!keep) {
                hl_object_release(o);
                continue;
            }
            *tail = o;
            tail = &o->next;
        }
        *list = kept;
    }
    return 1;
}
