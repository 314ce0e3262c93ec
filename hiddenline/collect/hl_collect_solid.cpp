// The collector of solids (a profile extruded along a vector) and irregular
// solids (between a bottom and a top profile); see hl_collect_faces.h. The
// bottom and top faces are tested for facing with the item's normals, each
// side quadrilateral with its own; the normals are taken pointing out of the
// body so that culling removes the faces turned away from the viewer.
#include <array>
#include <cmath>
#include <vector>

#include "graphics/projection/view_projection.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_contour_runs.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "graphics/styles/line_styles.h"
#include "hiddenline/collect/hl_explored_faces.h"
#include "kernel/state/pen_word.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/model_memory.h"

namespace {

using P3 = std::array<double, 3>;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// What the side faces of one solid share.
struct SideContext {
    int item_type, culling, shading, fill;
    HlItemOut *out;
};

// Sets the plane constant of a face from the sum of its corners, shades it
// and puts it on the item's list; a face without a normal is released.
void finish_face(HlObject *o, const double sum[3], int count, const SideContext &s) {
    if (!hl_face_normal(o)) {
        hl_object_release(o);
        return;
    }
    HlFace *f = static_cast<HlFace *>(o->body);
    f->plane[3] = dot(sum, f->plane) / count;
    if (s.shading) {
        if (s.fill >= 1) hl_face_shade(o, s.fill);
        s.out->status |= (o->status & kHlObjectUnshaded) ? 2 : 1;
    }
    hl_widen_face_box(s.out, o);
    o->next = s.out->objects;
    s.out->objects = o;
}

// One side face through the corners with the pens of the edges that start
// at them. false: memory exhausted.
bool side_face(HlPoint *const *corners, const int *pens, int count, const double normal[3], int backwards,
               const SideContext &s) {
    HlObject *o = hl_face_object_new(s.item_type, true);
    if (!o) return false;
    HlFace *f = static_cast<HlFace *>(o->body);
    for (int k = 0; k < count; ++k)
        if (pens[k] > 0) f->flags |= kHlFaceHasDrawnEdge;
    int away = 0, not_hider = 0;
    hl_facing(normal, corners[0], s.culling, &away, &not_hider);
    if (away) f->flags |= kHlFaceBackFacing;
    if (not_hider) f->flags |= kHlFaceNotHider;
    const int back = away ^ backwards;
    double sum[3] = {0, 0, 0};
    for (int k = 0; k < count; ++k) {
        if (!hl_loop_add_vertex(o, f->contours, corners[k], pens[k], back)) return false;
        sum[0] += corners[k]->x;
        sum[1] += corners[k]->y;
        sum[2] += corners[k]->z;
    }
    hl_loop_close(f->contours, back);
    finish_face(o, sum, count, s);
    return true;
}

// The side faces between bottom i, i + 1 and top i, i + 1: one
// quadrilateral, or for an irregular solid whose top edge leaves the
// quadrilateral's plane two triangles split along bottom i - top i + 1.
// pens: bottom edge i, side edge i, top edge i, side edge i + 1.
bool solid_side_faces(HlPoint *bi, HlPoint *bi1, HlPoint *ti, HlPoint *ti1, const int pens[4], int backwards,
                      bool irregular, const SideContext &s) {
    auto diff = [](const HlPoint *a, const HlPoint *b, double out[3]) {
        out[0] = a->x - b->x;
        out[1] = a->y - b->y;
        out[2] = a->z - b->z;
    };
    double v1[3], v2[3], n[3];
    diff(bi, bi1, v1);
    diff(ti1, bi1, v2);
    if (dot(v2, v2) == 0) diff(ti, bi1, v2);
    if (backwards) cross(v2, v1, n);
    else cross(v1, v2, n);
    double length = std::sqrt(dot(n, n));
    if (length > 0)
        for (double &c : n) c /= length;
    if (irregular) {
        double top[3];
        diff(ti1, ti, top);
        const double along = dot(top, n);
        if (std::fabs(along) > (std::fabs(along) + 1) * hl_state().tol) {
            HlPoint *t1[3] = {bi1, bi, ti1}, *t2[3] = {ti1, bi, ti};
            const int p1[3] = {pens[0], 0, pens[3]}, p2[3] = {0, pens[1], pens[2]};
            double a[3], b[3], m1[3], m2[3];
            diff(bi, bi1, a);
            diff(ti1, bi1, b);
            backwards ? cross(b, a, m1) : cross(a, b, m1);
            diff(bi, ti1, a);
            diff(ti, ti1, b);
            backwards ? cross(b, a, m2) : cross(a, b, m2);
            for (double *m : {m1, m2}) {
                const double l = std::sqrt(dot(m, m));
                if (l > 0)
                    for (int k = 0; k < 3; ++k) m[k] /= l;
            }
            return side_face(t1, p1, 3, m1, backwards, s) && side_face(t2, p2, 3, m2, backwards, s);
        }
    }
    HlPoint *q[4] = {bi1, bi, ti, ti1};
    return side_face(q, pens, 4, n, backwards, s);
}

// The pen word of vertex k of a word array, 0 when the array is absent.
int32_t word_at(const ItemRecord *item, WordArray array, int k) {
    int32_t w = 0;
    return item_vertex_word(item, array, k, &w) ? w : 0;
}

bool has_words(const ItemRecord *item, WordArray array) {
    int32_t w = 0;
    return item_vertex_word(item, array, 0, &w);
}

}  // namespace

int hl_collect_solid(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const int type = std::abs(item->type);
    const bool irregular = type == kIrregular;
    const int n = item_vertex_count(item);
    std::vector<P3> bottom(size_t(n > 0 ? n : 0)), top(bottom.size());
    for (int i = 0; i < n; ++i) item_vertex(item, kFirstPolygon, i, bottom[size_t(i)].data());
    if (n < 3) {
        if (!messages_are_suppressed()) {
            const double p[3] = {n > 0 ? bottom[0][0] : 0, n > 0 ? bottom[0][1] : 0, n > 0 ? bottom[0][2] : 0};
            vel_printf(" Incorrect solid definition near coordinates (%lf,%lf,%lf) \n", p[0], p[1], p[2]);
        }
        return 1;
    }
    const int flags = item_int(item, irregular ? irregular_layout::flags : solid_layout::flags);
    const bool closed = !(flags & 4);
    const int culling = remove_hidden && closed;
    const int section = closed;
    double bottom_normal[3], top_normal[3];
    if (irregular) {
        for (int i = 0; i < n; ++i) item_vertex(item, kSecondPolygon, i, top[size_t(i)].data());
        item_point(item, irregular_layout::normal, bottom_normal);
        item_point(item, irregular_layout::second, top_normal);
    } else {
        double direction[3];
        item_point(item, solid_layout::direction, direction);
        const double depth = item_real(item, solid_layout::depth);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k) top[size_t(i)][size_t(k)] = bottom[size_t(i)][size_t(k)] + depth * direction[k];
        item_point(item, solid_layout::normal, bottom_normal);
        for (int k = 0; k < 3; ++k) top_normal[k] = -bottom_normal[k];
    }
    // Normals pointing out of the body: the bottom's away from the top.
    double axis[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) axis[k] += (top[size_t(i)][size_t(k)] - bottom[size_t(i)][size_t(k)]) / n;
    if (dot(bottom_normal, axis) > 0)
        for (double &c : bottom_normal) c = -c;
    if (dot(top_normal, axis) < 0)
        for (double &c : top_normal) c = -c;

    std::vector<int32_t> bottom_pens(static_cast<size_t>(n)), top_pens(static_cast<size_t>(n)), side_pens(static_cast<size_t>(n));
    const bool top_list = irregular && has_words(item, kSecondWords), side_list = has_words(item, kFurtherWords);
    int32_t item_pen = 0;
    for (int i = 0; i < n; ++i) {
        bottom_pens[size_t(i)] = word_at(item, kFirstWords, i);
        if (item_pen <= 0) item_pen = bottom_pens[size_t(i)];
    }
    // Without a side pen list the side edges take the item's pen, or the
    // colour of new items when the item has none.
    int32_t side_pen = item_pen;
    if (side_pen == 0) {
        side_pen = pack_pen_word(current_attributes().pen, 0, 0);
    }
    for (int i = 0; i < n; ++i) {
        top_pens[size_t(i)] = top_list ? word_at(item, kSecondWords, i) : bottom_pens[size_t(i)];
        side_pens[size_t(i)] = side_list ? word_at(item, kFurtherWords, i) : side_pen;
    }
    hl_set_current_pen(item_pen);
    const int fill = hl_item_fill_colour(item, shading);
    const SideContext ctx{type, culling, shading, fill, out};

    double view_bottom[3], view_top[3];
    rotate_to_view(bottom_normal, view_bottom);
    rotate_to_view(top_normal, view_top);
    HlObject *faces[2] = {hl_face_object_new(type, true), nullptr};
    if (!faces[0]) return 0;
    faces[1] = hl_face_object_new(type, true);
    if (!faces[1]) {
        hl_object_release(faces[0]);
        return 0;
    }
    int away[2] = {0, 0};
    // The corners are held for the whole item: a side face without area
    // (a corner typed twice) is dropped as soon as it is built, and would
    // otherwise give back corners that the next side face, the bottom and
    // the top still take.
    std::vector<HlPoint *> bp(static_cast<size_t>(n)), tp(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        bp[size_t(i)] = hl_view_point(bottom[size_t(i)].data());
        tp[size_t(i)] = hl_view_point(top[size_t(i)].data());
        if (!bp[size_t(i)] || !tp[size_t(i)]) return 0;
        ++bp[size_t(i)]->use_count;
        ++tp[size_t(i)]->use_count;
    }
    for (int k = 0; k < 2; ++k) {
        int not_hider = 0;
        hl_facing(k ? view_top : view_bottom, k ? tp[0] : bp[0], culling, &away[k], &not_hider);
        HlFace *f = static_cast<HlFace *>(faces[k]->body);
        if (away[k]) f->flags |= kHlFaceBackFacing;
        if (not_hider) f->flags |= kHlFaceNotHider;
    }
    double sums[2][3] = {{0, 0, 0}, {0, 0, 0}};
    int used = 0;
    bool ok = true;
    for (const HlContourRun &run : hl_contour_runs(bottom_pens)) {
        std::vector<P3> pts(bottom.begin() + run.first, bottom.begin() + run.first + run.count);
        int orien = 0;
        if (!hl_contour_orientation(reinterpret_cast<const double(*)[3]>(pts.data()), run.count, bottom_normal,
                                    &orien)) {
            hl_message(11);
            ok = false;
            break;
        }
        const int hole = run.hole ? 1 : 0;
        const int back[2] = {orien ^ hole ^ away[0], (!orien) ^ hole ^ away[1]};
        HlLoop *contours[2];
        for (int k = 0; k < 2; ++k) {
            contours[k] = hole ? hl_face_add_contour(faces[k]) : static_cast<HlFace *>(faces[k]->body)->contours;
            ok = ok && contours[k];
        }
        if (!ok) break;
        const int last = run.first + run.count - 1;
        auto pen = [&](const std::vector<int32_t> &list, int i) {
            int32_t w = list[size_t(i)];
            if (!hole && i == last && w < 1) w = list.back();
            return w;
        };
        for (int i = run.first; i <= last && ok; ++i) {
            const int j = i < last ? i + 1 : run.first;
            HlPoint *p[2] = {bp[size_t(i)], tp[size_t(i)]};
            const int32_t w[2] = {pen(bottom_pens, i), pen(top_pens, i)};
            for (int k = 0; k < 2 && ok; ++k) {
                sums[k][0] += p[k]->x;
                sums[k][1] += p[k]->y;
                sums[k][2] += p[k]->z;
                ok = hl_loop_add_vertex(faces[k], contours[k], p[k], w[k], back[k]) != 0;
                if (w[k] > 0) static_cast<HlFace *>(faces[k]->body)->flags |= kHlFaceHasDrawnEdge;
            }
            ++used;
            const int pens[4] = {w[0], pen(side_pens, i), w[1], pen(side_pens, j)};
            ok = ok && solid_side_faces(bp[size_t(i)], bp[size_t(j)], tp[size_t(i)], tp[size_t(j)], pens,
                                        orien ^ hole, irregular, ctx);
        }
        for (int k = 0; k < 2 && ok; ++k) hl_loop_close(contours[k], back[k]);
    }
    for (HlPoint *p : bp) hl_point_release(p);
    for (HlPoint *p : tp) hl_point_release(p);
    if (!ok) {
        hl_object_release(faces[0]);
        hl_object_release(faces[1]);
        return 0;
    }
    for (int k = 0; k < 2; ++k) {
        HlObject *o = faces[k];
        if (used == 0 || !static_cast<HlFace *>(o->body)->contours->ring) {
            hl_object_release(o);
            continue;
        }
        finish_face(o, sums[k], used, ctx);
    }
    // A closed solid's hatch (its flag word / 8, while hatching is on)
    // hatches the faces where the near limit cuts it.
    const int hatch_number = style_state().hatching && closed ? flags / 8 : 0;
    return hl_finish_item_faces(type, section, hatch_number, hl_item_hatch_frame(hatch_number), out);
}
