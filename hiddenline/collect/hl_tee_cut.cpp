// The cut of tee-junction faces by the plane that ends the branch: each
// face keeps the part on the side the plane's normal points to; the new
// edge along the plane is not drawn.
#include <cstddef>
using std::size_t;
#include <vector>

#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"

namespace {

// Signed distance of p from the plane through q: positive on the side n points to, which is the
// side kept. n is not normalised here, so with a normal of length 2 a point 1 away gives 2, and
// the tolerance tests scale with it.
double distance(const HlPoint *p, const double n[3], const double q[3]) {
    return n[0] * (p->x - q[0]) + n[1] * (p->y - q[1]) + n[2] * (p->z - q[2]);
}

// A new node on the point, with the pen of from (none: no pen).
HlVertex *node(HlPoint *p, const HlVertex *from) {
    HlVertex *v = hl_vertex_new();
    if (!v) return nullptr;
    v->point = p;
    ++p->use_count;
    v->flags = kHlVertexBase;
    if (from) {
        v->colour = from->colour;
        v->dash = from->dash;
        v->thickness = from->thickness;
        v->fragment = from->fragment;
        v->item = from->item;
        v->flags |= from->flags & 7u;
    }
    return v;
}

// Cuts one face; false when memory ran out. *keep false: release it.
bool cut_face(HlObject *o, const double n[3], const double q[3], bool *keep) {
    // Works in two passes: classify every node of the first contour by its distance, then walk the
    // ring and build a new one from the nodes kept and the crossings found.
    HlFace *f = static_cast<HlFace *>(o->body);
    const double t2 = hl_state().tol2;
    *keep = false;
    if (!f->contours || !f->contours->ring) return true;
    std::vector<HlVertex *> ring;
    const HlVertex *first = f->contours->ring;
    const HlVertex *v = first;
    do {
        ring.push_back(const_cast<HlVertex *>(v));
        v = v->next;
    } while (v != first);
    const size_t count = ring.size();
    std::vector<double> h(count);
    bool above = false, below = false;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        h[i] = distance(ring[i]->point, n, q);
        // The walk later starts at the first node strictly above the plane, so it begins on the
        // kept side and meets a departure before the matching return.
        if (h[i] > t2 && !above) {
            above = true;
            start = i;
        }
        if (h[i] < -t2) below = true;
    }
    // A face with no node clearly above the plane, including one lying in it, leaves keep false
    // and is dropped.
    if (!above) return true;
    *keep = true;
    if (!below) return true;
    std::vector<HlVertex *> made;
    for (size_t k = 0; k < count; ++k) {
        const size_t i = (start + k) % count, j = (i + 1) % count;
        HlVertex *d = ring[i];
        if (h[i] >= -t2) {
            HlVertex *copy = node(d->point, d);
            if (!copy) return false;
            // A node on the plane from which the contour leaves starts the edge along it.
            if (h[i] <= t2 && h[j] < -t2) {
                copy->colour = copy->dash = copy->thickness = copy->fragment = 0;
                copy->item = 0;
            }
            made.push_back(copy);
        }
        // Both ends must be clear of the tolerance band. An edge that ends on the plane gets no
        // crossing, because that node is kept and already serves as the corner.
        const bool leaves = h[i] > t2 && h[j] < -t2, returns = h[i] < -t2 && h[j] > t2;
        if (leaves || returns) {
            HlPoint *p = hl_point_new();
            if (!p) return false;
            const HlPoint *a = d->point, *b = ring[j]->point;
            // With distances 3 and -1, s is 3 / 4 and the crossing lies three quarters of the way
            // to b. The signs differ, so the divisor is not zero.
            const double s = h[i] / (h[i] - h[j]);
            p->x = a->x + s * (b->x - a->x);
            p->y = a->y + s * (b->y - a->y);
            p->z = a->z + s * (b->z - a->z);
            // A crossing on the way back starts the rest of edge d and takes its pen; one on the
            // way out starts the edge along the plane and gets none.
            HlVertex *cut = node(p, returns ? d : nullptr);
            if (!cut) return false;
            made.push_back(cut);
        }
    }
    HlLoop *old = f->contours;
    HlBoxNode *loop_node = hl_box_new();
    if (!loop_node) return false;
    HlLoop *loop = &loop_node->loop;
    loop->next = old->next;
    // Unlinked first, since the following contours now hang on the new loop.
    old->next = nullptr;
    hl_loop_release(old);
    f->contours = loop;
    // The depth range starts empty and is rebuilt from the new nodes, as the cut may have
    // shortened it.
    o->ymin = 1.7976931348623157e308;
    o->ymax = -1.7976931348623157e308;
    for (size_t k = 0; k < made.size(); ++k) {
        HlVertex *m = made[k];
        m->next = made[(k + 1) % made.size()];
        m->previous = made[(k + made.size() - 1) % made.size()];
        hl_box_widen(loop->box, m->point->x, m->point->z);
        if (m->point->y < o->ymin) o->ymin = m->point->y;
        if (m->point->y > o->ymax) o->ymax = m->point->y;
    }
    loop->ring = made.empty() ? nullptr : made[0];
    *keep = made.size() >= 3;
    return true;
}

}  // namespace

int hl_cut_face_by_plane(HlObject **list, const double normal[3], const double point[3]) {
    HlObject *rest = *list, *kept = nullptr, **tail = &kept;
    *list = nullptr;
    while (rest) {
        HlObject *o = rest;
        rest = o->next;
        o->next = nullptr;
        bool keep = false;
        // An object that is not a face skips the cut with keep still false and is therefore
        // released.
        if ((o->type_word & 3u) == kHlObjectFace && !cut_face(o, normal, point, &keep)) {
            *list = kept;
            return 0;
        }
        if (!keep) {
            hl_object_release(o);
            continue;
        }
        *tail = o;
        // Appending through tail keeps the surviving faces in their original order.
        tail = &o->next;
    }
    *list = kept;
    return 1;
}
