// Display solids of pipes, bends and tees (graphics/solid_drawing/pipe_solids.h)
// through the solid modeller's hook table.
#include "graphics/solid_drawing/pipe_solids.h"

#include <array>
#include <cmath>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/smooth_normals.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/rounding.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

using V = std::array<double, 3>;

// Facets up to about 66 degrees apart are shaded as one surface: a pipe of
// six facets (60 degrees) still looks round, its flat ends (90 degrees)
// stay sharp.
const double kCreaseCos = 0.4;

// Where each type keeps the number of its display solid: the word after
// the pen word.
size_t solid_offset(int code) {
    // The +4 steps over the four-byte pen word. Every code other than a bend or tee falls through
    // to the pipe layout, so callers check the type range first.
    if (code == kBend) return bend_layout::pen + 4;
    if (code == kTee) return tee_layout::pen + 4;
    return pipe_layout::pen + 4;
}

// The facets of a curved surface: the approximation count for the item's
// radius and the surface tolerance, halved for dished ends and quartered
// for bends above 15.
int facet_count(const ItemRecord *item, int code) {
    double r1, r2;
    if (code == kBend) {
        r1 = item_real(item, bend_layout::size2);
        r2 = item_real(item, bend_layout::size1);
    } else if (code == kTee) {
        r1 = item_real(item, tee_layout::size2);
        r2 = item_real(item, tee_layout::size1);
    } else {
        r1 = item_real(item, pipe_layout::size1);
        r2 = item_real(item, pipe_layout::size2);
    }
    // The limit applies to the count, not the radius: 15 facets stay 15, while 16 become 8 on a
    // dished end and 4 on a bend.
    int n = pipe_facet_count(&r1, &r2);
    if (code == kPipeLast && n > 15) n /= 2;
    if (code == kBend && n > 15) n /= 4;
    return n;
}

// Returns true after reporting an empty slot, so a caller can test and leave in one condition. The
// slot comes in as void * so that one function serves hooks of every signature.
bool missing(void *slot, const char *what) {
    if (slot) return false;
    display_service_missing(what);
    return true;
}

}  // namespace

// One table for the whole program, built on the first call with every slot null. The reference is
// writable, so filling a slot through it changes what all later calls see.
SolidModellerHooks &solid_modeller_hooks() {
    static SolidModellerHooks hooks;
    return hooks;
}

extern "C" {

// Reports nothing when a slot is empty, unlike the build itself. The dished end and the bend are
// tested before the range 5 to kTee because their codes lie inside it and would otherwise be
// matched to MAKCON. ufo_kill is not required.
int pipe_solid_available(int type_code) {
    const SolidModellerHooks &h = solid_modeller_hooks();
    const int code = std::abs(type_code);
    const bool maker = code == 4              ? h.MAKCYL != nullptr
                       : code == kPipeLast    ? h.make_dished_end != nullptr
                       : code == kBend        ? h.make_torus != nullptr
                       : code >= 5 && code <= kTee ? h.MAKCON != nullptr
                                                   : false;
    return maker && h.ex_init_ufo && h.exnxlo && h.exnxed ? 1 : 0;
}

// Runs in stages: the maker for the type gives a solid id, the id is stored in the item, the faces
// are collected from the explore walk, then smoothed and drawn as triangles, and the solid is
// killed if asked. Smoothing needs the neighbouring facets, so nothing is drawn until the walk has
// ended.
int build_pipe_solid(ItemRecord *item, int pen, int fill, int material, int build_only, int kill_after) {
    const int code = std::abs(item->type);
    if (code < 4 || code > kTee || !item->data) return 0;
    SolidModellerHooks &h = solid_modeller_hooks();
    const int32_t n = facet_count(item, code), whole = 0, n2 = facet_count(item, code);
    int32_t id = 0, err = 0;
    if (code == kBend) {
        if (missing(reinterpret_cast<void *>(h.make_torus), "torus sections of the solid modeller")) return 0;
        V start, end, centre, axis;
        // The bend keeps its points 24 bytes apart, three doubles each: start, corner, end, centre
        // and axis. The corner at +24 is not needed for a torus section.
        item_point(item, bend_layout::points, start.data());
        item_point(item, bend_layout::points + 48, end.data());
        item_point(item, bend_layout::points + 72, centre.data());
        item_point(item, bend_layout::points + 96, axis.data());
        const double r1 = item_real(item, bend_layout::size1), r2 = item_real(item, bend_layout::size2);
        h.make_torus(centre.data(), axis.data(), start.data(), end.data(), r1, r2, whole, n, n2, &id, &err);
    } else if (code == kTee) {
        if (missing(reinterpret_cast<void *>(h.MAKCON), "cones of the solid modeller")) return 0;
        V p, main_axis;
        item_point(item, tee_layout::point, p.data());
        item_point(item, tee_layout::v, main_axis.data());
        // The solid is a piece of the main pipe centred on the junction, with the same radius at
        // both ends. With a unit axis and r = 50 it runs from 50 before p to 50 after it, 100
        // long.
        const double r = item_real(item, tee_layout::size2);
        const V a = {p[0] - main_axis[0] * r, p[1] - main_axis[1] * r, p[2] - main_axis[2] * r};
        const V b = {p[0] + main_axis[0] * r, p[1] + main_axis[1] * r, p[2] + main_axis[2] * r};
        // MAKCON takes its reference vector as writable, so it is given a copy.
        V v = main_axis;
        h.MAKCON(a.data(), b.data(), v.data(), &r, &r, &n, &id, &err);
    } else {
        V start, end, vector;
        item_point(item, pipe_layout::start, start.data());
        item_point(item, pipe_layout::end, end.data());
        item_point(item, pipe_layout::vector, vector.data());
        const double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
        if (code == 4) {
            const double d = std::sqrt((end[0] - start[0]) * (end[0] - start[0]) +
                                       (end[1] - start[1]) * (end[1] - start[1]) +
                                       (end[2] - start[2]) * (end[2] - start[2]));
            // Tested before the hook, so a pipe without length returns 0 with no message.
            if (d < 1e-7) return 0;
            if (missing(reinterpret_cast<void *>(h.MAKCYL), "cylinders of the solid modeller")) return 0;
            h.MAKCYL(start.data(), end.data(), &r1, &n, &id, &err);
        } else if (code == kPipeLast) {
            if (missing(reinterpret_cast<void *>(h.make_dished_end), "dished ends of the solid modeller")) return 0;
            h.make_dished_end(start.data(), vector.data(), r1, r2, whole, n, n2, &id, &err);
        } else {
            if (missing(reinterpret_cast<void *>(h.MAKCON), "cones of the solid modeller")) return 0;
            h.MAKCON(start.data(), end.data(), vector.data(), &r1, &r2, &n, &id, &err);
        }
    }
    // Either sign of failure leaves the item's stored number as it was.
    if (err != 0 || id == 0) return 0;
    // Stored before any drawing, so that draw_pipe_solid_edges can find the solid later. If the
    // walk fails and kill_after is off, the number stays in the item although the result is 0.
    item_set_int(item, solid_offset(code), id);
    int result = 1;
    if (!build_only) {
        if (missing(reinterpret_cast<void *>(h.ex_init_ufo), "the explore walk of the solid modeller") ||
            missing(reinterpret_cast<void *>(h.exnxlo), "the explore walk of the solid modeller") ||
            missing(reinterpret_cast<void *>(h.exnxed), "the explore walk of the solid modeller")) {
            result = 0;
        } else {
            solid_explore_start(id, SolidPlacement(), &err);
            // A failed start leaves follows at 0, so the loop below is never entered.
            int32_t follows = err == 0 ? 1 : 0;
            std::vector<SmoothFacet> facets;
            // The limit of 255 ends a walk that never reports its end; skipped loops count towards
            // it.
            for (int loops = 0; follows && loops < 255 && err == 0; ++loops) {
                const SolidLoop loop = solid_explore_next_loop(&follows, &err);
                // The facets gathered before the error are still drawn, but the result becomes 0.
                if (err) break;
                if (loop.points.size() < 3) continue;
                SmoothFacet f;
                f.points = loop.points;
                f.normal = {loop.normal[0], loop.normal[1], loop.normal[2]};
                facets.push_back(std::move(f));
            }
            // The facets of the curved wall shade as one round surface;
            // the flat ends meet it at a right angle and stay sharp.
            const std::vector<std::vector<V>> corner_normals = smooth_vertex_normals(facets, kCreaseCos);
            // Facets and corner normals are matched by index, so both lists must keep the same
            // order and the same corner count.
            for (size_t f = 0; f < facets.size(); ++f) {
                const std::vector<V> &points = facets[f].points;
                const std::vector<V> &normals = corner_normals[f];
                // A fan around the facet's centre, whose normal is the mean
                // of its corners'.
                V c = {0, 0, 0}, nc = {0, 0, 0};
                for (size_t i = 0; i < points.size(); ++i)
                    for (size_t k = 0; k < 3; ++k) {
                        c[k] += points[i][k] / double(points.size());
                        // The sum is not divided by the count, since only its direction is used.
                        nc[k] += normals[i][k];
                    }
                const double l = std::sqrt(nc[0] * nc[0] + nc[1] * nc[1] + nc[2] * nc[2]);
                // Corner normals that cancel out give a sum near zero, which is left as it is to
                // avoid dividing by it.
                if (l > 1e-12)
                    for (double &x : nc) x /= l;
                for (size_t i = 0; i < points.size(); ++i) {
                    // Wraps at the last corner: with six points, i = 5 pairs with j = 0, giving
                    // six triangles.
                    const size_t j = (i + 1) % points.size();
                    const V &a = points[i], &b = points[j];
                    const double tri[3][3] = {{c[0], c[1], c[2]}, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
                    const double fan[3][3] = {{nc[0], nc[1], nc[2]},
                                              {normals[i][0], normals[i][1], normals[i][2]},
                                              {normals[j][0], normals[j][1], normals[j][2]}};
                    OGL_drawPolygon(tri, 3, fan, pen, fill, material);
                }
            }
            if (err != 0) result = 0;
        }
    }
    // Without the kill service both the solid and its number stay, so the item never loses track
    // of a live solid here.
    if (kill_after && h.ufo_kill) {
        h.ufo_kill(id);
        item_set_int(item, solid_offset(code), 0);
    }
    return result;
}

// Uses up the solid left by an earlier build_pipe_solid without kill_after. The number is cleared
// from the item first, so from then on this function alone holds it and must kill the solid on
// every way out.
void draw_pipe_solid_edges(ItemRecord *item) {
    const int code = std::abs(item->type);
    if (code < 4 || code > kTee || !item->data) return;
    SolidModellerHooks &h = solid_modeller_hooks();
    int32_t id = item_int(item, solid_offset(code)), err = 0;
    item_set_int(item, solid_offset(code), 0);
    if (id == 0) return;
    if (missing(reinterpret_cast<void *>(h.ex_init_ufo), "the explore walk of the solid modeller") ||
        !h.exnxlo || !h.exnxed) {
        if (h.ufo_kill) h.ufo_kill(id);
        return;
    }
    solid_explore_start(id, SolidPlacement(), &err);
    if (err != 0) {
        vel_printf("\nError in exinit\n");
    } else {
        int word = apply_override_pen(item_int(item, code == kBend ? bend_layout::pen
                                                    : code == kTee ? tee_layout::pen
                                                                   : pipe_layout::pen));
        int pen, dash, thickness;
        unpack_pen_word(word, &pen, &dash, &thickness);
        int32_t follows = 1;
        for (int loops = 0; follows && err == 0 && loops < 255; ++loops) {
            std::vector<V> points = solid_explore_next_loop(&follows, &err).points;
            if (points.size() >= 2 && pen > 0) {
                // Repeating the first point closes the outline: four corners make five points.
                // Loops are drawn one by one, so an edge shared by two faces is drawn for each.
                points.push_back(points[0]);
                OGL_drawVector(reinterpret_cast<const double(*)[3]>(points.data()), int(points.size()), pen,
                               thickness);
            }
        }
    }
    // Reached after a failed start as well as after a finished walk.
    if (h.ufo_kill) h.ufo_kill(id);
}

}  // extern "C"
