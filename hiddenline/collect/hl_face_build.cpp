// Face building blocks of the collectors; see hl_face_build.h.
#include "hiddenline/collect/hl_face_build.h"

#include <cmath>

#include "graphics/projection/view_projection.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "kernel/geometry/constants.h"
#include "model/store/item_attributes.h"
#include "hiddenline/shading/hl_shade_ramps.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"

// Builds face objects step by step on the current pen, fragment and item of the collect state. A
// collector makes the object, adds a contour, appends its vertices and closes it with the same
// direction flag, since a contour built backwards has its pens on the wrong edges until
// hl_loop_close shifts them. The first contour of a face is its outer one and later ones are
// holes; depth range and normal depend on that order. hl_face_normal has to run before
// hl_face_shade, which reads the plane it leaves.
HlObject *hl_face_object_new(int item_type, bool with_contour) {
    const HlCollectState &c = hl_collect();
    HlObject *o = hl_object_new();
    if (!o) return nullptr;
    HlFace *f = hl_face_new();
    if (!f) {
        hl_object_release(o);
        return nullptr;
    }
    o->body = f;
    o->type_word = kHlObjectFace | (uint32_t(item_type & 31) << 2) | (uint32_t(c.colour & 0xff) << 7) |
                   (uint32_t(c.thickness & 0xff) << 15);
    o->dash = uint8_t(c.dash);
    o->fragment = uint8_t(c.fragment);
    o->item = c.current_item;
    if (with_contour && !hl_face_add_contour(o)) {
        hl_object_release(o);
        return nullptr;
    }
    return o;
}

HlLoop *hl_face_add_contour(HlObject *object) {
    HlFace *f = static_cast<HlFace *>(object->body);
    HlBoxNode *node = hl_box_new();
    if (!node) return nullptr;
    // Appending at the end keeps the outer contour first in the list.
    HlLoop **at = &f->contours;
    while (*at) at = &(*at)->next;
    *at = &node->loop;
    return &node->loop;
}

namespace {

void give_pen(HlVertex *v, int colour, int dash, int thickness) {
    v->colour = uint8_t(colour);
    v->dash = uint8_t(dash);
    v->thickness = uint8_t(thickness);
    v->fragment = 0;
    v->item = hl_collect().current_item;
}

// Copies the pen of an edge (colour, dash, thickness, fragment, item and
// flag bits 0-1) from one vertex to another.
void copy_pen(HlVertex *to, const HlVertex *from) {
    to->colour = from->colour;
    to->dash = from->dash;
    to->thickness = from->thickness;
    to->fragment = from->fragment;
    to->item = from->item;
    to->flags = (to->flags & ~3u) | (from->flags & 3u);
}

}  // namespace

int hl_loop_add_vertex(HlObject *object, HlLoop *contour, HlPoint *point, int pen_word, int backwards) {
    int colour = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &colour, &dash, &thickness);
    if (HlVertex *head = contour->ring) {
        // Built backwards, the head stays and each new vertex goes right behind it, so the latest
        // one is head->next: A, B, C become the ring A, C, B.
        HlVertex *last = backwards ? head->next : head->previous;
        if (hl_point_equal(last->point, point, 0)) {
            give_pen(last, colour, dash, thickness);
            return 1;
        }
    }
    HlVertex *v = hl_vertex_new();
    if (!v) return 0;
    v->point = point;
    // The vertex holds a use of the point; a point merged into the last vertex above gets none.
    ++point->use_count;
    give_pen(v, colour, dash, thickness);
    v->flags = kHlVertexBase;
    if (HlVertex *head = contour->ring) {
        HlVertex *before = backwards ? head : head->previous, *after = before->next;
        v->previous = before;
        v->next = after;
        before->next = v;
        after->previous = v;
    } else {
        v->next = v->previous = v;
        contour->ring = v;
    }
    hl_box_widen(contour->box, point->x, point->z);
    const HlFace *f = static_cast<const HlFace *>(object->body);
    // Holes lie within the outer contour, so only that one sets the depth range.
    if (f->contours == contour) {
        if (point->y < object->ymin) object->ymin = point->y;
        if (point->y > object->ymax) object->ymax = point->y;
    }
    return 1;
}

void hl_loop_close(HlLoop *contour, int backwards) {
    HlVertex *head = contour->ring;
    if (!head || head->next == head) return;
    if (backwards) {
        // Points A, B, C with pens ab, bc, ca stand as the ring A, C, B. Taking the successor's
        // pen gives A ca, C bc and B ab, which fits the edges A-C, C-B and B-A. The head is
        // overwritten first, so B needs the saved copy.
        HlVertex saved = *head;
        for (HlVertex *v = head; v->next != head; v = v->next) copy_pen(v, v->next);
        copy_pen(head->previous, &saved);
    }
    HlVertex *last = backwards ? head->next : head->previous;
    if (last != head && hl_point_equal(last->point, head->point, 0)) {
        // The shift gave the head the pen of the repeated vertex, while the pen of the true
        // closing edge lies on that vertex; it is brought back before the vertex goes. Built
        // forwards, the head already has its own pen.
        if (backwards) copy_pen(head, last);
        last->previous->next = last->next;
        last->next->previous = last->previous;
        last->next = last->previous = nullptr;
        hl_vertex_release(last);
    }
}

int hl_face_normal(HlObject *object) {
    HlFace *f = static_cast<HlFace *>(object->body);
    double n[3] = {0, 0, 0};
    bool hole = false;
    for (const HlLoop *c = f->contours; c; c = c->next, hole = true) {
        const HlVertex *q = c->ring;
        if (!q) continue;
        double s[3] = {0, 0, 0};
        do {
            hl_newell_add(s, q->point, q->next->point);
            q = q->next;
        } while (q != c->ring);
        // A hole running against the outer contour has sums of opposite sign; subtracting them
        // strengthens the normal instead of weakening it.
        for (int k = 0; k < 3; ++k) n[k] += hole ? -s[k] : s[k];
    }
    f->plane[0] = f->plane[1] = f->plane[2] = f->plane[3] = 0;
    double length = 0;
    return vec_normalise(n, f->plane, &length);
}

void hl_face_shade(HlObject *object, int colour) {
    if (colour < 1 || colour > 255) return;
    HlFace *f = static_cast<HlFace *>(object->body);
    // The plain colour is stored first and stays in place when no step below replaces it.
    f->flags = (f->flags & ~kHlFaceShadeMask) | uint32_t(colour);
    object->status &= ~kHlObjectUnshaded;
    // The depth component of the unit normal is 1 when the face is seen straight on. Rounding
    // could push it just above 1, where acos has no value.
    const double x = std::fmin(std::fabs(f->plane[1]), 1.0);
    const double a = std::acos(x);
    if (hl_shade_ramps_active()) {
        // A shade of the colour's own ramp by the angle; seen straight on
        // the colour itself.
        const HlShadeRamp ramp = hl_shade_ramp(colour);
        if (ramp.shades < 1) return;
        // With ramp.shades 10, a face at 45 degrees gives k = 5 and the index ramp.first + 4; at
        // 90 degrees k is 10, the last shade of the ramp.
        const int k = int(std::floor(a * ramp.shades / kHalfPi + 0.5));
        if (k >= 1) f->flags = (f->flags & ~kHlFaceShadeMask) | uint32_t(ramp.first + k - 1);
        return;
    }
    // No shade ramps on this display: fifteen steps by the angle.
    const int k = int(std::floor(a * 15.0 / kHalfPi + 0.5));
    if (k >= 1) f->flags = (f->flags & ~kHlFaceShadeMask) | uint32_t(k);
}

// Depth grows away from the viewer, so a positive component means facing away. In perspective the
// direction runs from the origin to p instead of along the depth axis. With a tolerance of 0.01, a
// component of 0.005 is away and no hider, 0.5 is away but no hider only with culling, and -0.5 is
// neither.
void hl_facing(const double n[3], const HlPoint *p, int culling, int *away, int *not_hider) {
    const HlCollectState &c = hl_collect();
    double component = n[1];
    if (c.perspective && p) {
        double u[3] = {p->x, p->y, p->z}, length = 0;
        if (vec_normalise(u, u, &length)) component = n[0] * u[0] + n[1] * u[1] + n[2] * u[2];
    }
    const double f = c.facing_tol;
    *away = component > 0;
    *not_hider = component > -f && (component < f || culling);
}

void hl_set_current_pen(int pen_word) {
    HlCollectState &c = hl_collect();
    unpack_pen_word(pen_word, &c.colour, &c.dash, &c.thickness);
}

HlPoint *hl_view_point(const double model[3]) {
    HlPoint *p = hl_point_new();
    if (!p) return nullptr;
    double v[3];
    world_to_view(model, v);
    p->x = v[0];
    p->y = v[1];
    p->z = v[2];
    return p;
}

int hl_item_fill_colour(const ItemRecord *item, int shading) {
    if (!shading) return 0;
    int32_t values[2] = {0, 0};
    int count = 0, kind = 0;
    return item_get_attribute(item, 3, 2, values, &count, &kind) ? values[0] % 256 : 0;
}
