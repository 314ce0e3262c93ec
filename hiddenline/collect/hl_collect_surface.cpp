// The surface collector; see hl_collect_faces.h.
#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/projection/view_projection.h"
#include "graphics/styles/hatch_patterns.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_contour_runs.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/output.h"
#include "model/edit/hatch_description.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/model_memory.h"

// Turns a surface item, an outer polygon with optional holes, into one face on the item's list.
// The normal, recomputed or stored, decides whether the face is turned away;
// hl_contour_orientation then compares each contour with a normal so that outline and holes are
// built in opposite directions. The face is linked to the list before its contours are filled, so
// a later failure leaves it there for the caller. Plane constant, box and shading follow once the
// corners are in.
void hl_box3_empty(double lo[3], double hi[3]) {
    for (int k = 0; k < 3; ++k) {
        // The box starts inside out, so the first point that widens it replaces both limits.
        lo[k] = DBL_MAX;
        hi[k] = -DBL_MAX;
    }
}

// Sums the contour's edges into a vector along its own normal. If that points against the given
// normal the result is 1, otherwise 0. A contour without area has no direction and returns 0,
// leaving orien untouched.
int hl_contour_orientation(const double (*points)[3], int count, const double normal[3], int *orien) {
    double s[3] = {0, 0, 0};
    // The modulo closes the contour: with 4 points the last edge runs from point 3 to point 0.
    for (int i = 0; i < count; ++i) hl_newell_add(s, points[i], points[(i + 1) % count]);
    const double area = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    if (!(area > 0)) return 0;
    *orien = s[0] * normal[0] + s[1] * normal[1] + s[2] * normal[2] < 0 ? 1 : 0;
    return 1;
}

namespace {

// The normal of the surface's polygon computed afresh: the vertices with
// near repeats left out (squared distance below 10 tol), the plane of the
// first three that are not collinear. 1 when it is to be used.
int surface_normal(const std::vector<std::array<double, 3>> &v, double normal[3]) {
    std::vector<std::array<double, 3>> kept;
    // This is compared with a squared distance: a tolerance of 0.001 gives 0.01, which drops
    // points closer than 0.1 to the last one kept.
    const double limit = 10 * hl_state().tol;
    for (const auto &p : v) {
        if (!kept.empty()) {
            const auto &q = kept.back();
            const double d2 = (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
            if (d2 < limit) continue;
        }
        kept.push_back(p);
    }
    // Taken before the closing repeats are removed, so a polygon that merely ends on its first
    // vertex does not count as having points left out.
    const bool left_out = kept.size() < v.size();
    while (kept.size() > 1 && kept.back() == kept.front()) kept.pop_back();
    bool found = false;
    for (size_t k = 2; k < kept.size() && !found; ++k) {
        int collinear = 0;
        // The first two kept vertices stay fixed and the third moves on until the three are not in
        // line.
        plane_normal3(kept[0].data(), kept[1].data(), kept[k].data(), normal, &collinear);
        found = !collinear;
    }
    // The normal may have been written even when this returns 0; the caller then overwrites it
    // with the stored one.
    return found && (hl_state().patch2824 || left_out);
}

}  // namespace

int hl_collect_surface(const ItemRecord *item, int shading, HlItemOut *out) {
    HlCollectState &c = hl_collect();
    const int n = item_vertex_count(item);
    std::vector<std::array<double, 3>> v(size_t(n > 0 ? n : 0));
    // Words start at 0, so an edge stays undrawn when the item gives no word for its vertex.
    std::vector<int32_t> words(v.size(), 0);
    for (int i = 0; i < n; ++i) {
        item_vertex(item, kFirstPolygon, i, v[size_t(i)].data());
        item_vertex_word(item, kFirstWords, i, &words[size_t(i)]);
    }
    // A polygon of fewer than three vertices is left out without failing the collection. The code
    // below relies on this check when it reads v[0] and the last word.
    if (n < 3) {
        if (!messages_are_suppressed()) {
            const double p[3] = {n > 0 ? v[0][0] : 0, n > 0 ? v[0][1] : 0, n > 0 ? v[0][2] : 0};
            vel_printf(" Incorrect face definition near coordinates (%lf,%lf,%lf) \n", p[0], p[1], p[2]);
        }
        return 1;
    }
    bool visible = false;
    for (int32_t w : words)
        if (w > 0) {
            // The first positive pen becomes the item's current pen; if there is none, no edge of
            // the surface is drawn.
            hl_set_current_pen(w);
            visible = true;
            break;
        }
    const int style = item_int(item, surface_layout::style);
    // The style word holds two values: 41 gives side mode 1 here and hatch number 5 below.
    const int side_mode = style % 8;
    double stored[3], normal[3];
    item_point(item, surface_layout::normal, stored);
    if (!surface_normal(v, normal)) std::copy(stored, stored + 3, normal);
    double view_normal[3];
    rotate_to_view(normal, view_normal);
    HlPoint first{};
    {
        double p[3];
        world_to_view(v[0].data(), p);
        first.x = p[0];
        first.y = p[1];
        first.z = p[2];
    }
    int away_flag = 0, not_hider = 0;
    hl_facing(view_normal, &first, 0, &away_flag, &not_hider);
    double component = view_normal[1];
    if (c.perspective) {
        // hl_facing's component: recompute the same way for the 0.002 rule.
        double u[3] = {first.x, first.y, first.z};
        const double l = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        if (l > 0) component = (view_normal[0] * u[0] + view_normal[1] * u[1] + view_normal[2] * u[2]) / l;
    }
    // A surface seen almost edge-on counts as facing the viewer: a component of 0.001 is not away,
    // 0.01 is.
    const bool away = std::fabs(component) >= 0.002 && component > 0;
    const bool one_sided = away && side_mode == 1;
    // A one-sided surface turned away, with no drawn edge, adds nothing to a shaded view.
    if (shading && one_sided && !visible) return 1;

    HlObject *object = hl_face_object_new(kSurface, true);
    if (!object) return 0;
    object->next = out->objects;
    out->objects = object;
    HlFace *face = static_cast<HlFace *>(object->body);
    if (visible) face->flags |= kHlFaceHasDrawnEdge;
    if (one_sided) face->flags |= kHlFaceBackFacing | kHlFaceNotHider;
    const int fill = hl_item_fill_colour(item, shading);
    // A surface with a defined hatch (its style word / 8, while hatching is
    // on) is hatched where it is seen: its face takes a hatch frame, which
    // sends the scene to the polygon method.
    const int hatch_number = style_state().hatching ? item_int(item, surface_layout::style) / 8 : 0;
    if (hatch_number >= 1) {
        int pens[2] = {0, 0};
        double angles[2] = {0, 0}, gaps[8] = {};
        // A named pattern takes the place of the hatch index's lines.
        std::string description;
        NamedHatch named;
        const bool has_pattern = named_hatch_hooks().select && format_hatch_description(item, &description) &&
                                 named_hatch_hooks().select(description.c_str(), &named);
        // The table is asked only when no named pattern was selected. If neither gives a hatch,
        // the face stays plain.
        if (has_pattern || hatch_table_entry(hatch_number, pens, angles, gaps)) {
            HlHatchFrame *frame = hl_hatch_new();
            if (!frame) return 0;
            frame->use_count = 1;
            if (has_pattern) frame->item = item;
            face->hatch = frame;
            // Only the low five bits of the hatch number fit the flags, so hatch 37 is stored as
            // 5.
            face->flags |= uint32_t(hatch_number & 31) << kHlFaceHatchKindShift;
            out->status |= 4;
        }
    }

    // With the patch switch off, contours are compared with the stored normal even where the
    // facing was found from a recomputed one.
    const double *orient_normal = hl_state().patch2824 ? normal : stored;
    const int32_t last_word = words.back();
    double sum[3] = {0, 0, 0};
    int used = 0;
    const HlPoint *previous = nullptr;
    for (const HlContourRun &run : hl_contour_runs(words)) {
        std::vector<std::array<double, 3>> pts(v.begin() + run.first, v.begin() + run.first + run.count);
        int orien = 0;
        if (!hl_contour_orientation(reinterpret_cast<const double(*)[3]>(pts.data()), run.count, orient_normal,
                                    &orien)) {
            hl_message(11);
            return 0;
        }
        const bool hole = run.first > 0;
        // Being turned away flips the direction, and so does being a hole. For a surface facing
        // the viewer with orien 0, the outline gets 0 and a hole gets 1.
        const int backwards = (hole ? !away : away) ? !orien : orien;
        HlLoop *contour = hole ? hl_face_add_contour(object) : face->contours;
        if (!contour) return 0;
        for (int k = 0; k < run.count; ++k) {
            const int i = run.first + k;
            HlPoint *p = hl_view_point(v[size_t(i)].data());
            if (!p) return 0;
            int32_t word = words[size_t(i)];
            // On the outer contour a negative word takes the last word of the whole list, not of
            // this run.
            if (!hole && word < 0) word = last_word;
            if (hl_state().patch2824 && previous) {
                const double dx = p->x - previous->x, dy = p->y - previous->y, dz = p->z - previous->z;
                // With the patch on, a corner within 0.003 of the previous one in view coordinates
                // is skipped before it enters the sum, so sum and used stay in step.
                if (std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.003) {
                    hl_point_release_unused(p);
                    continue;
                }
            }
            sum[0] += p->x;
            sum[1] += p->y;
            sum[2] += p->z;
            ++used;
            if (!hl_loop_add_vertex(object, contour, p, word, backwards)) return 0;
            previous = p;
            // A use count of 0 means that the loop did not keep the point. It is given back, so
            // previous must not go on pointing at it.
            if (p->use_count == 0) {
                previous = nullptr;
                hl_point_release_unused(p);
            }
        }
        hl_loop_close(contour, backwards);
    }
    hl_widen_face_box(out, object);
    // This has to come before the plane constant, which is the mean corner sum taken along the
    // normal.
    hl_face_normal(object);
    if (used > 0)
        face->plane[3] = (sum[0] * face->plane[0] + sum[1] * face->plane[1] + sum[2] * face->plane[2]) / used;
    if (shading) {
        if (fill >= 1) hl_face_shade(object, fill);
        out->status |= (object->status & kHlObjectUnshaded) ? 2 : 1;
    }
    // The hatch already sits on the face itself, so none is passed here, and the section argument
    // is 0, as for an open solid.
    return hl_finish_item_faces(kSurface, 0, 0, nullptr, out);
}
