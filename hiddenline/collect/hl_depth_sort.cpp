// Clip codes, the face adder and the depth sorts; see hl_depth_sort.h.
#include "hiddenline/collect/hl_depth_sort.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "hiddenline/collect/hl_clip_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/flags.h"

namespace {

// The bucket of a key over ymin .. ymin + span.
int bucket_of(double key, double ymin, double span) {
    // With 101 buckets, ymin 0 and span 10, key 5 gives 50.5 and so bucket 50. Key 10 gives 101
    // and is clamped to the last bucket, 100; keys below ymin go to bucket 0. The negated test
    // also sends a NaN to 0. The span must not be zero, which the callers ensure by comparing it
    // with tol2.
    double b = std::trunc((key - ymin) / span * kHlBuckets);
    if (!(b >= 0)) b = 0;
    if (b > kHlBuckets - 1) b = kHlBuckets - 1;
    return int(b);
}

// Inserts rec into its bucket before the first entry whose key is strictly
// greater; Link gives the address of a record's link.
template <typename T, typename Key, typename Link>
void insert_sorted(T *rec, double key, double ymin, double span, Key key_of, Link link_of) {
    // One table serves objects, edges and line sets in turn, its entries reinterpreted as the type
    // being sorted. Only one sort can therefore use it at a time. As bucket numbers never fall
    // when keys rise, order within each bucket is enough to give a fully ordered list after
    // concatenation.
    T **heads = reinterpret_cast<T **>(hl_collect().buckets);
    T **at = &heads[bucket_of(key, ymin, span)];
    while (*at && !(key_of(*at) > key)) at = link_of(*at);
    *link_of(rec) = *at;
    *at = rec;
}

// The buckets concatenated from 0 to 100; clears the table.
template <typename T, typename Link>
T *concatenate(Link link_of) {
    T **heads = reinterpret_cast<T **>(hl_collect().buckets);
    T *first = nullptr, **tail = &first;
    for (int b = 0; b < kHlBuckets; ++b) {
        if (!heads[b]) continue;
        *tail = heads[b];
        // The head is cleared as soon as its chain is attached; the inner loop then moves tail to
        // the chain's last link, where the next filled bucket is joined.
        heads[b] = nullptr;
        while (*tail) tail = link_of(*tail);
    }
    return first;
}

// Each sort calls this before its first insertion, since hl_add_faces can return 0 halfway and
// leave entries behind that would otherwise turn up in the next list.
void clear_buckets() {
    for (int b = 0; b < kHlBuckets; ++b) hl_collect().buckets[b] = nullptr;
}

HlObject **object_link(HlObject *o) { return &o->next; }
double object_key(HlObject *o) { return o->ymin; }

// One slab of hl_box_clip_code between lo and hi over [a, b]; in a
// perspective x or z slab the wedge planes replace the limits.
void slab_code(double a, double b, double ya, double yb, double lo, double hi, const double planes[2][2], int bit,
               int *code, int *outside) {
    // With limits 0 and 10, the range 2..8 clears the bit, 12..15 clears it and sets outside, and
    // 8..12 keeps it so that the faces get clipped. A range that only touches a limit, within
    // tol2, also keeps its bit.
    const double t2 = hl_state().tol2;
    if (!hl_collect().perspective) {
        if (lo - b > t2 || a - hi > t2) {
            *outside = 1;
            *code &= ~bit;
        } else if (lo - a < -t2 && b - hi < -t2) {
            *code &= ~bit;
        }
        return;
    }
    // Each wedge plane is linear in u and depth, so its extremes over the box are found at the
    // four corners. Positive values lie outside. The box is outside if all corners are beyond
    // either one of the planes, but inside only if all are within both.
    double smallest[2] = {DBL_MAX, DBL_MAX}, largest[2] = {-DBL_MAX, -DBL_MAX};
    for (int k = 0; k < 2; ++k)
        for (double u : {a, b})
            for (double y : {ya, yb}) {
                const double v = planes[k][0] * u + planes[k][1] * y;
                smallest[k] = std::min(smallest[k], v);
                largest[k] = std::max(largest[k], v);
            }
    if (smallest[0] > t2 || smallest[1] > t2) {
        *outside = 1;
        *code &= ~bit;
    } else if (largest[0] < -t2 && largest[1] < -t2) {
        *code &= ~bit;
    }
}

// Widens the box by an object: its depth range, and the first contour box
// of a face or the box of a group.
void widen_by_object(const HlObject *o, double box_min[3], double box_max[3]) {
    // Depth is widened before the box is looked at, so an object with no box, or an empty one
    // (minimum above maximum), still counts in y. The object boxes hold x minimum, z minimum, x
    // maximum, z maximum.
    box_min[1] = std::min(box_min[1], o->ymin);
    box_max[1] = std::max(box_max[1], o->ymax);
    const double *b = nullptr;
    if ((o->type_word & 3u) == kHlObjectFace) {
        const HlFace *f = static_cast<const HlFace *>(o->body);
        if (f->contours) b = f->contours->box;
    } else {
        b = static_cast<const HlGroup *>(o->body)->box;
    }
    if (!b || b[0] > b[2]) return;
    box_min[0] = std::min(box_min[0], b[0]);
    box_min[2] = std::min(box_min[2], b[1]);
    box_max[0] = std::max(box_max[0], b[2]);
    box_max[2] = std::max(box_max[2], b[3]);
}

// The screen-plane coordinates of a point: divided by depth and multiplied
// by the eye distance in a perspective view.
void screen_xz(const HlPoint *p, double *x, double *z) {
    const HlCollectState &c = hl_collect();
    *x = p->x;
    *z = p->z;
    // With eye distance 5, the point x = 2, y = 10 lands at x = 1. A point at depth zero keeps its
    // coordinates, which avoids the division.
    if (c.perspective && std::fabs(p->y) > 0) {
        *x = p->x * c.eye / p->y;
        *z = p->z * c.eye / p->y;
    }
}

}  // namespace

void hl_box_clip_code(double umin, double umax, double ymin, double ymax, double vmin, double vmax, int section,
                      int *code, int *outside) {
    const HlCollectState &c = hl_collect();
    const double t2 = hl_state().tol2;
    if (*code & kClipWindowX) slab_code(umin, umax, ymin, ymax, c.xmin, c.xmax, c.side_x, kClipWindowX, code, outside);
    if (*code & kClipDepth) {
        bool out, in;
        // The switch matters at the near limit. A box whose ymin equals near is inside without it
        // and loses its depth bit; with it the bit stays, so its faces still go through the depth
        // clipping. Depth limits are plain y values in both kinds of view.
        if (section) {
            out = ymax < c.near + t2 || ymin - c.far > t2;
            in = ymin > c.near + t2 && ymax < c.far - t2;
        } else {
            out = c.near - ymax > t2 || ymin - c.far > t2;
            in = c.near - ymin < t2 && ymax < c.far - t2;
        }
        if (out) *outside = 1;
        if (out || in) *code &= ~kClipDepth;
    }
    if (*code & kClipWindowZ) slab_code(vmin, vmax, ymin, ymax, c.zmin, c.zmax, c.side_z, kClipWindowZ, code, outside);
}

// The bucket table must exist and have been cleared for the current sort, and ymin and span must
// stay the same for all insertions of that sort.
void hl_bucket_insert(HlObject *object, double ymin, double span) {
    insert_sorted(object, object->ymin, ymin, span, object_key, object_link);
}

int hl_add_faces(double ymin, double ymax, const double normal[3], const double point[3], int clip_code, int section,
                 int item_type, int hatch_number, HlHatchFrame *hatch, HlObject **list, double box_min[3],
                 double box_max[3], int *added) {
    HlCollectState &c = hl_collect();
    *added = 0;
    // Clamping to the view volume spreads the buckets over the depths that can remain after
    // clipping, instead of wasting them on parts cut away.
    ymin = std::max(ymin, c.near);
    ymax = std::min(ymax, c.far);
    const double span = ymax - ymin;
    const bool sorting = span >= hl_state().tol2 && c.buckets;
    if (sorting) clear_buckets();
    HlObject *result = nullptr;
    auto keep = [&](HlObject *piece) {
        if (sorting) {
            hl_bucket_insert(piece, ymin, span);
        } else {
            piece->next = result;
            result = piece;
        }
    };
    // The caller's list is detached first, so a break or a failure leaves *list empty rather than
    // pointing at half-processed objects.
    HlObject *rest = *list;
    *list = nullptr;
    while (rest) {
        HlObject *o = rest;
        rest = o->next;
        o->next = nullptr;
        HlObject *pieces = o;
        if ((o->type_word & 3u) == kHlObjectFace) {
            // One face may turn into a chain of pieces, which is why the results are walked
            // separately below. Groups skip both the clipping and the plane cut and are kept as
            // they are.
            if (clip_code & 7) {
                // On failure what was made stays in the pools until they are freed.
                if (!hl_clip_faces(&pieces, clip_code, section)) return 0;
            }
            if (item_type == 9 && !hl_cut_face_by_plane(&pieces, normal, point)) return 0;
        }
        while (pieces) {
            HlObject *p = pieces;
            pieces = p->next;
            p->next = nullptr;
            if ((p->type_word & 3u) == kHlObjectFace) {
                const HlFace *f = static_cast<const HlFace *>(p->body);
                // Bits 2 to 6 of the type word hold the field compared here; a face flagged as not
                // hiding survives only when that field is 1. Dropping happens before widening, so
                // released faces leave no trace in the box.
                if ((f->flags & kHlFaceNotHider) && ((p->type_word >> 2) & 31u) != 1) {
                    hl_object_release(p);
                    continue;
                }
            }
            widen_by_object(p, box_min, box_max);
            keep(p);
        }
    }
    if (end_of_command_reset()) {
        if (sorting) clear_buckets();
        return 1;
    }
    if (section && c.section_ring) {
        HlObject *sections = nullptr;
        if (!hl_section_faces(item_type, hatch_number, hatch, &sections)) return 0;
        // Only the x and z slabs are applied, because section faces lie in the near plane and need
        // no depth clipping.
        if (sections && !hl_clip_faces(&sections, kClipWindowX | kClipWindowZ, 0)) return 0;
        if (item_type == 9 && !hl_cut_face_by_plane(&sections, normal, point)) return 0;
        bool take_xz = false;
        // An inverted depth range means nothing has widened the box so far, as when near clipping
        // removed every face. The section faces must then supply it: both depths become the near
        // limit, and x and z are gathered from their contour boxes.
        if (box_min[1] > box_max[1]) {
            box_min[1] = box_max[1] = c.near;
            take_xz = true;
        }
        while (sections) {
            HlObject *s = sections;
            sections = s->next;
            s->next = nullptr;
            if (!hl_face_drop_degenerate(s)) {
                hl_object_release(s);
                continue;
            }
            if (take_xz) {
                const HlFace *f = static_cast<const HlFace *>(s->body);
                const double *b = f->contours->box;
                box_min[0] = std::min(box_min[0], b[0]);
                box_min[2] = std::min(box_min[2], b[1]);
                box_max[0] = std::max(box_max[0], b[2]);
                box_max[2] = std::max(box_max[2], b[3]);
            }
            *added = 1;
            keep(s);
        }
    }
    *list = sorting ? concatenate<HlObject>(object_link) : result;
    return 1;
}

void hl_sort_edges(double ymin, double ymax, HlEdge **list) {
    const double span = ymax - ymin;
    // An early return leaves the list exactly as it came, colour 0 segments included.
    if (span < hl_state().tol2 || !hl_collect().buckets) return;
    clear_buckets();
    auto key = [](HlEdge *e) {
        // The farther end decides: a segment with ends at depths 3 and 7 sorts as 7. A segment
        // without an end point uses its start alone.
        double k = e->point->y;
        if (e->segment_end && e->segment_end->point) k = std::max(k, e->segment_end->point->y);
        return k;
    };
    auto link = [](HlEdge *e) { return &e->next_segment; };
    HlEdge *rest = *list;
    while (rest) {
        HlEdge *e = rest;
        rest = e->next_segment;
        e->next_segment = nullptr;
        // The link was cut just above, so skipping the insertion is enough to drop the segment
        // from the result.
        if (e->colour == 0) continue;
        insert_sorted(e, key(e), ymin, span, key, link);
        if (end_of_command_reset()) {
            clear_buckets();
            *list = nullptr;
            return;
        }
    }
    *list = concatenate<HlEdge>(link);
}

void hl_sort_linesets(double ymin, double ymax, HlLineSet **list) {
    const double span = ymax - ymin;
    if (span < hl_state().tol2 || !hl_collect().buckets) return;
    clear_buckets();
    auto key = [](HlLineSet *s) { return s->ymax; };
    auto link = [](HlLineSet *s) { return &s->next; };
    HlLineSet *rest = *list;
    while (rest) {
        HlLineSet *s = rest;
        rest = s->next;
        s->next = nullptr;
        insert_sorted(s, key(s), ymin, span, key, link);
        // On a break the sorted part is abandoned: the table is emptied and the caller receives an
        // empty list, not a partial one.
        if (end_of_command_reset()) {
            clear_buckets();
            *list = nullptr;
            return;
        }
    }
    *list = concatenate<HlLineSet>(link);
}

int hl_point_equal(const HlPoint *a, const HlPoint *b, int projected) {
    const double t = hl_state().tol10;
    if (!projected) {
        const double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
        return std::sqrt(dx * dx + dy * dy + dz * dz) <= t;
    }
    // Points nearer than the near limit, less a small margin, never compare as equal, since
    // dividing by a very small or negative depth would give meaningless screen positions.
    const double limit = hl_collect().near - 1e-4;
    if (a->y < limit || b->y < limit) return 0;
    double ax, az, bx, bz;
    screen_xz(a, &ax, &az);
    screen_xz(b, &bx, &bz);
    // Depth plays no part here. In a perspective with eye distance 5, x = 2 at depth 10 and x = 4
    // at depth 20 both land at 1 and are equal if their z agree too.
    return std::hypot(ax - bx, az - bz) <= t;
}

int hl_face_drop_degenerate(HlObject *object) {
    HlFace *face = static_cast<HlFace *>(object->body);
    const double limit = hl_collect().near - 1e-4, t = hl_state().tol10;
    auto real_edge = [&](const HlVertex *v) {
        const HlPoint *a = v->point, *b = v->next->point;
        // An edge with an end in front of the near limit cannot be measured on the screen and is
        // kept as real.
        if (a->y < limit || b->y < limit) return true;
        double ax, az, bx, bz;
        screen_xz(a, &ax, &az);
        screen_xz(b, &bx, &bz);
        return std::hypot(ax - bx, az - bz) > t;
    };
    HlLoop **at = &face->contours;
    bool first = true;
    while (*at) {
        HlLoop *loop = *at;
        int count = 0;
        if (HlVertex *v = loop->ring) {
            for (HlVertex *w = v->next; w != v; w = w->next) ++count;
            ++count;
            // Walk edge by edge; a short edge loses its start node.
            HlVertex *start = loop->ring;
            int since_real = 0;
            HlVertex *w = start;
            // The walk ends once as many edges in a row have passed as the ring has vertices, a
            // full round without a removal. If A and B coincide in A B C D, A goes, the walk steps
            // back to D, and D-B, B-C and C-D pass, giving 3 of 3.
            while (count > 2) {
                if (real_edge(w)) {
                    w = w->next;
                    if (++since_real >= count) break;
                    continue;
                }
                HlVertex *prev = w->previous, *next = w->next;
                prev->next = next;
                next->previous = prev;
                // The loop's entry must move off the vertex before it is released, or the ring
                // would start at a released node.
                if (loop->ring == w) loop->ring = next;
                w->next = w->previous = nullptr;
                hl_vertex_release(w);
                --count;
                since_real = 0;
                // Removing w gives its predecessor a new edge that has not been measured, so the
                // walk steps back and the tally starts from zero.
                w = prev;
            }
        }
        // A contour without a ring counts as zero and fails here too. A failing outer contour
        // rejects the whole face, while a failing hole is merely unlinked and released, and at
        // stays put because it already addresses the next loop.
        if (count < 3) {
            if (first) return 0;
            *at = loop->next;
            loop->next = nullptr;
            hl_loop_release(loop);
            continue;
        }
        first = false;
        at = &loop->next;
    }
    return 1;
}
