// The polygon method of hidden-line removal; see hl_visibility.h.
#include "hiddenline/visibility/hl_visibility.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/output/hl_drawn_segments.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/visibility/hl_draw_pieces.h"
#include "hiddenline/visibility/hl_plane_split.h"
#include "hiddenline/visibility/hl_polygon_index.h"
#include "hiddenline/visibility/hl_polygons.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"

namespace {

unsigned item_type(const HlObject *o) { return (o->type_word >> 2) & 31u; }
bool is_group(const HlObject *o) { return (o->type_word & 3u) == kHlObjectGroup; }

struct Resolver {
    int mode = 1, draw_hidden = 0, hidden_pen = 0;
    uint32_t counter = 0;
    HlDrawnSegments out;

    // --- conversion

    // The first point of the face's first contour in model coordinates.
    void report_face(const HlObject *face) {
        hl_message(49);
        const HlFace *f = static_cast<const HlFace *>(face->body);
        const HlPoint *p = f->contours && f->contours->ring ? f->contours->ring->point : nullptr;
        if (!p || messages_are_suppressed()) return;
        double v[3] = {p->x, p->y, p->z};
        const HlCollectState &c = hl_collect();
        if (c.perspective && c.eye != 0) {
            v[0] *= p->y / c.eye;
            v[2] *= p->y / c.eye;
        }
        const auto &m = hl_state().frame_matrix;
        double w[4];
        for (int i = 0; i < 4; ++i) w[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3];
        if (w[3] != 0)
            for (int i = 0; i < 3; ++i) w[i] /= w[3];
        vel_printf(" (%lf,%lf,%lf) \n", w[0], w[1], w[2]);
    }

    // The face's polygon, untangled, appended at *tail (which then points at
    // the last next link, so that appending stays as cheap for the last
    // face of a large scene as for the first); a face whose contours run
    // the wrong way round or that has no area is left out.
    bool convert_face(HlObject *face, void *owner, ClipPolygon **&tail) {
        const HlFace *f = static_cast<const HlFace *>(face->body);
        if (!f || !f->contours || !f->contours->ring) return true;
        ClipPolygon *p = hl_face_to_polygon(face, owner);
        if (!p) return false;
        const ClipRegion *r = static_cast<const ClipRegion *>(p->body);
        for (const ClipContour *c = r->first; c; c = c->next)
            if ((clip_contour_is_hole(c) != 0) != (c != r->first)) {
                report_face(face);
                clip_polygon_release(p);
                return true;
            }
        double perimeter = 0;
        const double area = clip_region_area(r, &perimeter);
        if (area < -hl_state().tol) report_face(face);
        if (perimeter <= 0 || hl_state().tol > area / perimeter) {
            clip_polygon_release(p);
            return true;
        }
        ClipPolygon *pieces = nullptr;
        int changed = 0;
        if (!clip_untangle_polygon(p, &pieces, &changed)) return false;
        while (*tail) tail = &(*tail)->next;
        *tail = pieces;
        while (*tail) tail = &(*tail)->next;
        return true;
    }

    bool convert(HlObject *objects, void *owner, ClipPolygon **&tail) {
        for (HlObject *o = objects; o; o = o->next) {
            if (!o->body) continue;
            if (is_group(o)) {
                if (!convert(static_cast<HlGroup *>(o->body)->children, o, tail)) return false;
            } else if (!convert_face(o, owner, tail)) {
                return false;
            }
        }
        return true;
    }

    // The pieces of face T's whole outline (T cutting the others).
    bool cutting_pieces(HlObject *t, void *owner, ClipPolygon **pieces) {
        *pieces = nullptr;
        ClipPolygon *p = hl_face_to_polygon(t, owner);
        if (!p) return false;
        int changed = 0;
        return clip_untangle_polygon(p, pieces, &changed) != 0;
    }

    // --- the nearest face

    // Whether two faces lie in one plane (either way round): the faces of
    // two items that share a face, one face of an item drawn twice.
    static bool same_plane(const HlObject *a, const HlObject *b) {
        const HlFace *fa = static_cast<const HlFace *>(a->body), *fb = static_cast<const HlFace *>(b->body);
        if (!fa || !fb) return false;
        const double na = std::sqrt(fa->plane[0] * fa->plane[0] + fa->plane[1] * fa->plane[1] + fa->plane[2] * fa->plane[2]);
        const double nb = std::sqrt(fb->plane[0] * fb->plane[0] + fb->plane[1] * fb->plane[1] + fb->plane[2] * fb->plane[2]);
        if (na == 0 || nb == 0) return false;
        const double tol = hl_state().tol10 * 100.0;
        for (const double sign : {1.0, -1.0}) {
            bool same = true;
            for (int k = 0; k < 3 && same; ++k) same = std::fabs(fa->plane[k] / na - sign * fb->plane[k] / nb) <= 1e-9;
            if (same && std::fabs(fa->plane[3] / na - sign * fb->plane[3] / nb) <= tol) return true;
        }
        return false;
    }

    // The nearest polygon that may cut the pieces inside S's outline: none
    // of S and none of a face in S's plane. Such a face covers the same
    // ground as S; taken as a cutter it would find S's pieces beside it and
    // take them for a cyclic overlap, drawing them whole over what lies in
    // front of both. Its pieces are cut with S's by the faces in front.
    static ClipPolygon *nearest(ClipPolygon *list, const HlObject *excluded) {
        for (ClipPolygon *p = list; p; p = p->next) {
            const HlObject *source = hl_polygon_source(p);
            if (source != excluded && !(excluded && same_plane(source, excluded))) return p;  // in depth order
        }
        return nullptr;
    }

    static void stamp(HlObject *face, uint32_t value) { static_cast<HlFace *>(face->body)->visit_stamp = value; }
    static uint32_t stamp_of(const HlObject *face) { return static_cast<const HlFace *>(face->body)->visit_stamp; }

    // --- partition by a piece of the cutting face

    // Two pieces of one pipe-like item seen from the front never cut each
    // other: the tessellation marked their silhouettes already.
    static bool same_pipe(const ClipPolygon *piece, const ClipPolygon *b) {
        const HlObject *owner = static_cast<const HlObject *>(piece->owner);
        if (!owner || b->owner != piece->owner) return false;
        const unsigned t = item_type(owner);
        if (!((t >= 4 && t <= 7) || t == 9)) return false;
        const HlFace *f = hl_polygon_face(b);
        return f && !(f->flags & kHlFaceBackFacing);
    }

    bool partition(ClipPolygon *piece, const HlObject *t, ClipPolygon **list, ClipPolygon **inside) {
        ClipPolygon *outside = nullptr;
        const double tol2 = hl_state().tol2;
        double ib[6], ob[6], ir[2], orr[2];
        for (int k = 0; k < 3; ++k) ib[k] = ob[k] = DBL_MAX, ib[k + 3] = ob[k + 3] = -DBL_MAX;
        ir[0] = orr[0] = DBL_MAX;
        ir[1] = orr[1] = -DBL_MAX;
        ClipPolygon *b = *list;
        *list = nullptr;
        while (b) {
            ClipPolygon *next = b->next;
            b->next = nullptr;
            if (hl_polygon_source(b) == t) {
                hl_polygons_prepend(b, inside);
            } else if (!same_pipe(piece, b) &&
                       hl_polygon_boxes_overlap(hl_polygon_box(piece), hl_polygon_box(b), tol2)) {
                ClipPolygon *in = nullptr, *out_list = nullptr;
                if (!clip_split_by_polygon(piece, b, &in, &out_list, ib, ob, ir, orr)) {
                    hl_polygons_release(in);
                    hl_polygons_release(out_list);
                    clip_polygon_release(b);
                    hl_polygons_release(next);
                    hl_polygons_release(outside);
                    return false;
                }
                if (!in && !out_list) {
                    // Unresolvable crossing: keep the polygon whole.
                    hl_polygons_prepend(b, &outside);
                } else {
                    clip_polygon_release(b);
                    hl_polygons_prepend(in, inside);
                    hl_polygons_prepend(out_list, &outside);
                }
            } else {
                hl_polygons_prepend(b, &outside);
            }
            b = next;
        }
        *list = outside;
        return true;
    }

    // Cuts the list by every piece of face T: *list keeps what lies outside
    // T's outline, *inside gets what lies inside.
    bool cut_by_face(HlObject *t, void *owner, ClipPolygon **list, ClipPolygon **inside) {
        ClipPolygon *pieces = nullptr;
        if (!cutting_pieces(t, owner, &pieces)) return false;
        bool ok = true;
        for (ClipPolygon *p = pieces; p && ok; p = p->next) ok = partition(p, t, list, inside);
        hl_polygons_release(pieces);
        *inside = hl_polygons_sorted(*inside);
        *list = hl_polygons_sorted(*list);
        return ok;
    }

    // --- resolving

    void draw_visible_all(ClipPolygon *list) {
        for (ClipPolygon *p = list; p; p = p->next) hl_draw_visible_polygon(p, mode, out);
        hl_polygons_release(list);
    }

    // Draws and removes every piece of face T from the list.
    ClipPolygon *draw_source_pieces(ClipPolygon *list, const HlObject *t) {
        ClipPolygon *kept = nullptr, **tail = &kept;
        while (list) {
            ClipPolygon *next = list->next;
            list->next = nullptr;
            if (hl_polygon_source(list) == t) {
                hl_draw_visible_polygon(list, mode, out);
                clip_polygon_release(list);
            } else {
                *tail = list;
                tail = &list->next;
            }
            list = next;
        }
        return kept;
    }

    // Splits the pieces inside S's outline by S's plane: those in front stay,
    // those behind are hidden.
    bool cull_behind(const HlObject *s, ClipPolygon **list, ClipPolygon **hidden) {
        const double tol2 = hl_state().tol2;
        ClipPolygon *front = nullptr;
        ClipPolygon *b = *list;
        *list = nullptr;
        while (b) {
            ClipPolygon *next = b->next;
            b->next = nullptr;
            if (hl_polygon_source(b) == s) {
                hl_polygons_prepend(b, &front);
            } else if (b->ymin - s->ymax > tol2) {
                // This and every later piece lie wholly behind S.
                b->next = next;
                if (draw_hidden)
                    hl_polygons_prepend(b, hidden);
                else
                    hl_polygons_release(b);
                break;
            } else if (!hl_split_by_plane(b, s, draw_hidden, &front, hidden)) {
                hl_polygons_release(next);
                hl_polygons_release(front);
                return false;
            }
            b = next;
        }
        *list = hl_polygons_sorted(front);
        *hidden = hl_polygons_sorted(*hidden);
        return true;
    }

    bool resolve_covered(ClipPolygon *list, HlObject *s) {
        ClipPolygon *hidden = nullptr;
        if (!cull_behind(s, &list, &hidden)) {
            hl_polygons_release(hidden);
            return false;
        }
        for (ClipPolygon *p = hidden; p; p = p->next) {
            hl_draw_hidden_polygon(p, hidden_pen, out);
            hl_draw_hidden_intersections(p, p->next, hidden_pen, out);
        }
        hl_polygons_release(hidden);
        for (;;) {
            if (end_of_command_reset()) {
                hl_polygons_release(list);
                return true;
            }
            ClipPolygon *n = nearest(list, s);
            if (!n) {
                draw_visible_all(list);
                return true;
            }
            HlObject *t = hl_polygon_source(n);
            if (stamp_of(t) == counter) {
                // T cuts already higher up: the faces overlap cyclically.
                list = draw_source_pieces(list, t);
                continue;
            }
            stamp(t, counter);
            ClipPolygon *inside = nullptr;
            if (!cut_by_face(t, n->owner, &list, &inside)) {
                hl_polygons_release(inside);
                hl_polygons_release(list);
                return false;
            }
            if (!resolve_covered(inside, t)) {
                hl_polygons_release(list);
                return false;
            }
            return resolve_list(list);
        }
    }

    // The whole scene: resolve_list's loop with the polygons held in an
    // index over their screen boxes, so that each face cuts only the
    // polygons its outline's box meets instead of walking (and sorting) all
    // the scene's polygons, which made the cost grow with the square of the
    // number of faces. Equal depths are taken in the order the index got
    // the polygons, cut pieces after those it had.
    bool resolve_scene(ClipPolygon *list) {
        HlPolygonIndex index(list);
        const double tol2 = hl_state().tol2;
        while (index.size() > 0) {
            if (end_of_command_reset()) return true;  // the index releases what is left
            if (index.size() == 1) {
                draw_visible_all(index.take_all());
                return true;
            }
            ClipPolygon *n = index.nearest();
            HlObject *t = hl_polygon_source(n);
            ++counter;
            stamp(t, counter);
            ClipPolygon *pieces = nullptr;
            if (!cutting_pieces(t, n->owner, &pieces)) {
                hl_polygons_release(pieces);
                return false;
            }
            double box[4] = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
            for (const ClipPolygon *p = pieces; p; p = p->next) {
                const double *b = hl_polygon_box(p);
                box[0] = std::min(box[0], b[0]), box[1] = std::min(box[1], b[1]);
                box[2] = std::max(box[2], b[2]), box[3] = std::max(box[3], b[3]);
            }
            ClipPolygon *near = index.take_overlapping(box, tol2), *inside = nullptr;
            bool ok = true;
            for (ClipPolygon *p = pieces; p && ok; p = p->next) ok = partition(p, t, &near, &inside);
            hl_polygons_release(pieces);
            inside = hl_polygons_sorted(inside);
            index.insert_list(hl_polygons_sorted(near));
            if (!ok) {
                hl_polygons_release(inside);
                return false;
            }
            if (!resolve_covered(inside, t)) return false;
        }
        return true;
    }

    bool resolve_list(ClipPolygon *list) {
        while (list) {
            if (end_of_command_reset()) {
                hl_polygons_release(list);
                return true;
            }
            if (!list->next) {
                draw_visible_all(list);
                return true;
            }
            ClipPolygon *n = list;
            HlObject *t = hl_polygon_source(n);
            ++counter;
            stamp(t, counter);
            ClipPolygon *inside = nullptr;
            if (!cut_by_face(t, n->owner, &list, &inside)) {
                hl_polygons_release(inside);
                hl_polygons_release(list);
                return false;
            }
            if (!resolve_covered(inside, t)) {
                hl_polygons_release(list);
                return false;
            }
        }
        return true;
    }
};

}  // namespace

int hl_visibility(HlObject *objects, int mode, int draw_hidden, int hidden_pen) {
    if (!objects) return 1;
    clip_set_tolerance(hl_state().tol10);
    const HlCollectState &c = hl_collect();
    clip_set_eye_distance(c.perspective ? c.eye : 0.0);
    Resolver r;
    r.mode = mode;
    r.draw_hidden = draw_hidden;
    r.hidden_pen = hidden_pen;
    ClipPolygon *list = nullptr, **tail = &list;
    if (!r.convert(objects, nullptr, tail)) {
        hl_polygons_release(list);
        clip_pools_free();
        return 0;
    }
    int result = 1;
    if (list && !end_of_command_reset()) {
        list = hl_polygons_sorted(list);
        // Every face starts unvisited.
        for (ClipPolygon *p = list; p; p = p->next) Resolver::stamp(hl_polygon_source(p), 0);
        result = r.resolve_scene(list) ? 1 : 0;
        r.out.finish();
    } else {
        hl_polygons_release(list);
    }
    clip_pools_free();
    return result;
}

void hl_visibility_attach(void) { hl_stage_hooks().visibility = hl_visibility; }
