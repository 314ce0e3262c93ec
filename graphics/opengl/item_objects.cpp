// The OpenGL path of item drawing: objects per item and the item types'
// OpenGL drawings.
#include "graphics/opengl/item_objects.h"
#include "graphics/submodels/submodels.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/redraw/redraw.h"
#include "graphics/placed/shape_items.h"
#include "graphics/placed/surface_items.h"
#include "graphics/placed/ufo_instances.h"
#include "graphics/solid_drawing/pipe_solids.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/solid_drawing/solid_faces.h"
#include "graphics/styles/hatch_patterns.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/edit/hatch_description.h"
#include "model/edit/item_slot3_values.h"
#include "model/edit/pen_word_forms.h"

namespace {

using Point = std::array<double, 3>;

// The running per-item counter of highlight sub-objects.
int64_t g_sub_counter = 0;
// Set once a silhouette object was made: until then no item has one to drop.
bool g_silhouette_objects_made = false;
// The objects whose hatch lines are spaced in paper units, with the view
// scale (units per pixel) they were drawn at.
std::map<DisplayObjectId, double> g_paper_hatched;

bool paper_spaced(int hatch_index) {
    const HatchEntry *entry = hatch_entry_at(hatch_index);
    if (!entry) return false;
    for (double gap : entry->gaps)
        if (gap < 0.0) return true;
    return false;
}

struct PenParts {
    int pen = 0, dash = 0, thickness = 0;
};

PenParts split(int word) {
    PenParts p;
    unpack_pen_word(word, &p.pen, &p.dash, &p.thickness);
    return p;
}

// The pen of a pen word with the override pen applied.
PenParts item_pen(int word) { return split(apply_override_pen(word)); }

void segment(const Point &a, const Point &b, const PenParts &p) {
    const double points[2][3] = {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
    if (p.dash != 0)
        OGL_drawDashedVector(points, 2, p.pen, p.dash, p.thickness);
    else
        OGL_drawVector(points, 2, p.pen, p.thickness);
}

// The object of an item: inside a submodel the sub-object of the top-level
// submodel that the nesting gives the item being drawn.
DisplayObjectId object_of(int item_id) {
    const SubmodelNesting &nesting = submodel_nesting();
    return nesting.depth > 0 ? DisplayObjectId(nesting.sub_object_id) : DisplayObjectId(item_id);
}

// Runs a drawing inside the item's object; returns draw_item's result.
template <class Draw>
int in_object(const ItemRecord *item, int pen, int fill, int material, Draw drawing, int *drawn) {
    const DisplayObjectId id = object_of(item->id);
    const int opened = begin_item_object(item->id, 0, 0, pen, fill, material, 0, item->layer + 1);
    if (opened == 1) return 1;
    // Not opened: the list of this render mode is reused, or none can be made.
    if (opened == 0) return grove_has_object(id, OGL_getRenderMode()) ? 1 : 0;
    drawing();
    OGL_endObject(0);
    *drawn = 1;
    return 1;
}

// The loops of an area's vertex array (split where a word is negative)
// with the pen word of the edge that starts at each point.
struct Loop {
    std::vector<Point> points;
    std::vector<int> words;
};

bool read_loops(const ItemRecord *item, VertexArray array, WordArray words, std::vector<Loop> *loops) {
    std::vector<Point> points;
    std::vector<int> pen_words;
    if (!item_vertices_and_words(item, array, words, &points, &pen_words)) return false;
    // Pen-up edges (word -1) lead into and out of the holes.
    for (const std::vector<size_t> &l : outline_loops(points, pen_words)) {
        Loop loop;
        for (size_t i : l) {
            loop.points.push_back(points[i]);
            loop.words.push_back(pen_words[i]);
        }
        loops->push_back(loop);
    }
    return true;
}

int first_positive(const std::vector<int> &words) {
    for (int w : words)
        if (w > 0) return w;
    return 0;
}

void loop_edges(const Loop &loop) {
    const int fallback = first_positive(loop.words);
    const size_t n = loop.points.size();
    for (size_t i = 0; i < n && n > 1; ++i) {
        const int w = loop.words[i] > 0 ? loop.words[i] : fallback;
        const PenParts p = item_pen(w);
        if (p.pen > 0) segment(loop.points[i], loop.points[(i + 1) % n], p);
    }
}


// The unit normal of a loop by Newell's rule; (0, 0, 1) for a degenerate one.
Point loop_normal(const std::vector<Point> &points) {
    Point n = {0, 0, 0};
    for (size_t i = 0; i < points.size(); ++i) {
        const Point &a = points[i], &b = points[(i + 1) % points.size()];
        vec_newell_add(n.data(), a.data(), b.data());
    }
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (l < 1e-12) return {0, 0, 1};
    return {n[0] / l, n[1] / l, n[2] / l};
}

// A face of loops (the first the outline, the others holes) through the
// tessellator, lit with one normal.
void face(const std::vector<Loop> &loops, int pen, int fill, int material) {
    if (loops.empty()) return;
    const Point n = loop_normal(loops[0].points);
    OGL_beginTessellation();
    for (const Loop &l : loops) {
        std::vector<Point> normals(l.points.size(), n);
        OGL_tessContour(reinterpret_cast<const double(*)[3]>(l.points.data()), int(l.points.size()),
                        reinterpret_cast<const double(*)[3]>(normals.data()), pen, fill, material);
    }
    OGL_endTessellation();
}

// Surfaces, solids and irregular solids in the line modes (edges), and
// surfaces in the surface modes (faces).
int draw_area(const ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    std::vector<Loop> base, top;
    if (!read_loops(item, kFirstPolygon, kFirstWords, &base)) return 0;
    if (code == kSolid) {
        double direction[3];
        item_point(item, solid_layout::direction, direction);
        const double depth = item_real(item, solid_layout::depth);
        top = base;
        for (Loop &l : top)
            for (Point &p : l.points) movdc(p.data(), p.data(), direction, depth);
    } else if (code == kIrregular) {
        if (!read_loops(item, kSecondPolygon, kSecondWords, &top)) return 0;
    }
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    int pen = 0;
    for (const Loop &l : base)
        if (!pen) pen = item_pen(first_positive(l.words)).pen;
    const int mode = OGL_getRenderMode();
    if (code == kSurface && mode != 1) {
        // A hatched surface keeps its lines in its own list; an index that
        // is a solid fill gives the fill colour instead.
        const int hatch = style_state().hatching ? item_int(item, surface_layout::style) / 8 : 0;
        std::vector<std::vector<Point>> outline;
        for (const Loop &l : base) outline.push_back(l.points);
        int hatch_colour = 0;
        std::vector<std::pair<std::array<Point, 2>, int>> hatch_lines;
        // A named pattern takes the place of the hatch index's lines.
        std::string description;
        bool named = false;
        if (style_state().hatching && format_hatch_description(item, &description)) {
            double normal[3];
            item_point(item, surface_layout::normal, normal);
            named = hatch_named_in_plane(outline, normal, description.c_str(),
                                         [&](const double a[3], const double b[3], int word) {
                                             hatch_lines.push_back({{Point{a[0], a[1], a[2]}, Point{b[0], b[1], b[2]}}, word});
                                         }) != 0;
        }
        if (hatch > 0 && !named) {
            double normal[3];
            item_point(item, surface_layout::normal, normal);
            hatch_area_in_plane(outline, normal, hatch, &hatch_colour, [&](const double a[3], const double b[3], int word) {
                hatch_lines.push_back({{Point{a[0], a[1], a[2]}, Point{b[0], b[1], b[2]}}, word});
            });
        }
        if (hatch > 0 && paper_spaced(hatch))
            g_paper_hatched[object_of(item->id)] = view_parameters().units_per_pixel;
        auto draw_hatch_lines = [&] {
            for (const auto &line : hatch_lines) {
                const PenParts p = item_pen(line.second);
                if (p.pen > 0) segment(line.first[0], line.first[1], p);
            }
        };
        if (mode >= 2) {
            // The fill pen of the display values, else the edges' pen.
            const int fill = first > 0 ? first : hatch_colour > 0 ? hatch_colour : pen, material = third;
            return in_object(item, pen, fill, material, [&] {
                face(base, pen, fill, material);
                draw_hatch_lines();
            }, drawn);
        }
        // The standard mode: the outline in its edges' pens over the fill
        // of the display values (or the hatch index's colour) and the
        // hatch lines, as the window picture shows it.
        const int fill = first > 0 ? first : hatch_colour;
        return in_object(item, -1, -1, -1, [&] {
            if (fill > 0 || third > 0) face(base, pen, fill, third);
            draw_hatch_lines();
            for (const Loop &l : base) loop_edges(l);
        }, drawn);
    }
    if (mode >= 2) {
        // The fill pen of the display values, else the edges' pen. Solids
        // have their own drawer in these modes.
        const int fill = first > 0 ? first : pen, material = third;
        return in_object(item, pen, fill, material, [&] { face(base, pen, fill, material); }, drawn);
    }
    return in_object(item, -1, -1, -1, [&] {
        for (const Loop &l : base) loop_edges(l);
        for (const Loop &l : top) loop_edges(l);
        for (size_t k = 0; k < base.size() && k < top.size(); ++k)
            for (size_t i = 0; i < base[k].points.size() && i < top[k].points.size(); ++i) {
                const int w = base[k].words[i] > 0 ? base[k].words[i] : top[k].words[i];
                const PenParts p = item_pen(w > 0 ? w : first_positive(base[k].words));
                if (p.pen > 0) segment(base[k].points[i], top[k].points[i], p);
            }
    }, drawn);
}

int draw_series(const ItemRecord *item, int *drawn) {
    if (OGL_getRenderMode() == 3) return 1;
    const int n = item_vertex_count(item);
    std::vector<Point> points(size_t(std::max(n, 0)));
    std::vector<int32_t> words(points.size());
    for (int i = 0; i < n; ++i)
        if (!item_vertex(item, kFirstPolygon, i, points[size_t(i)].data()) ||
            !item_vertex_word(item, kFirstWords, i, &words[size_t(i)]))
            return 0;
    return in_object(item, -1, -1, -1, [&] {
        for (int i = 0; i + 1 < n; ++i) {
            const PenParts p = split(words[size_t(i) + 1]);
            if (p.pen == 0) continue;
            segment(points[size_t(i)], points[size_t(i) + 1], item_pen(words[size_t(i) + 1]));
        }
    }, drawn);
}

int draw_arc(const ItemRecord *item, int *drawn) {
    if (OGL_getRenderMode() == 3) return 1;
    double centre[3], start[3], normal[3];
    item_point(item, arc_layout::centre, centre);
    item_point(item, arc_layout::start_dir, start);
    item_point(item, arc_layout::normal, normal);
    const double radius = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
    const PenParts p = item_pen(item_int(item, arc_layout::pen));
    return in_object(item, -1, -1, -1, [&] { OGL_drawArc(centre, radius, start, normal, sweep, p.pen); }, drawn);
}

int draw_point(const ItemRecord *item, int *drawn) {
    double p[3];
    item_point(item, point_layout::position, p);
    int pen = item_int(item, point_layout::pen), zero = 0, word = 0;
    word = pack_pen_word(pen, zero, zero);
    const PenParts parts = item_pen(word);
    return in_object(item, -1, -1, -1, [&] { OGL_drawPoint(p, parts.pen); }, drawn);
}

int draw_guide_line(const ItemRecord *item, int *drawn) {
    Point p, d;
    item_point(item, line_layout::point, p.data());
    item_point(item, line_layout::direction, d.data());
    int word = 0;
    line_draw_pen_word(item, &word);
    const PenParts parts = item_pen(word);
    const double reach = 100000.0;
    const Point a = {p[0] - reach * d[0], p[1] - reach * d[1], p[2] - reach * d[2]};
    const Point b = {p[0] + reach * d[0], p[1] + reach * d[1], p[2] + reach * d[2]};
    return in_object(item, -1, -1, -1, [&] { segment(a, b, parts); }, drawn);
}

// Pipes: kinds 4..6 a cone or cylinder from start to end with the two
// radii about the reversed direction vector, kind 7 a sphere when both
// radii are equal and its two words are 1 and 0. In the surface modes and
// while polygon solids are on they are filled with the fill pen of the
// display values (else the pen) and their material; in wireframe they are
// drawn as outlines in the pen. Nothing in render mode 3's line pass.
int draw_pipe(ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    double start[3], end[3], vector[3];
    item_point(item, pipe_layout::start, start);
    item_point(item, pipe_layout::end, end);
    item_point(item, pipe_layout::vector, vector);
    const double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
    const int word1 = item_int(item, pipe_layout::word1), word2 = item_int(item, pipe_layout::word2);
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    const int mode = OGL_getRenderMode();
    const int pen = mode == 3 ? 0 : item_pen(item_int(item, pipe_layout::pen)).pen;
    const bool solid = render_state().polygon_solids != 0 && mode != 1;
    // The line pass draws the edges of the faces; a pipe's round surface
    // has none (its facets' lines are no edges), as a bend's has not.
    if (mode == 3 && !solid) return 1;
    const int fill = solid ? (first > 0 ? first : std::max(pen, 1)) : 0, material = solid ? third : 0;
    if (code == kPipeLast) {
        if (r1 == r2 && word1 == 1 && word2 == 0)
            return in_object(item, -1, -1, -1, [&] { OGL_drawSphere(start, r1, pen, fill, material); }, drawn);
        // A dished end: the dome over its base at the start, towards its
        // end (the stored vector when the two meet); an open end (word 0)
        // has no base disc.
        double axis[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
        if (length == 0) {
            for (int k = 0; k < 3; ++k) axis[k] = vector[k];
            length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
        }
        if (length == 0) return 1;
        for (double &x : axis) x /= length;
        return in_object(
            item, -1, -1, -1, [&] { OGL_drawDome(start, r1, r2, axis, word1 == 0, pen, fill, material); }, drawn);
    }
    // With the modeller there, the polygon-solid modes fill the item's
    // faceted solid.
    if (solid && pipe_solid_available(code))
        return in_object(item, pen, fill, material,
                         [&] { build_pipe_solid(item, pen, fill, material, 0, 1); }, drawn);
    const double axis[3] = {-vector[0], -vector[1], -vector[2]};
    return in_object(item, -1, -1, -1, [&] { OGL_drawConeSurface(start, end, r1, r2, axis, pen, fill, material); },
                     drawn);
}

// A bend as the rational torus segment of the OpenGL primitives, filled in
// the polygon-solid modes as the pipes beside it are (one smooth surface
// along a run, where the modeller's faceted torus showed its facets and a
// step at each joint), and as its outline in the wire modes. Nothing in
// render mode 3's line pass.
int draw_bend(ItemRecord *item, int *drawn) {
    const int mode = OGL_getRenderMode();
    const bool solid = render_state().polygon_solids != 0 && mode != 1;
    if (mode == 3 && !solid) return 1;
    double start[3], end[3], centre[3];
    item_point(item, bend_layout::points, start);
    item_point(item, bend_layout::points + 48, end);
    item_point(item, bend_layout::points + 72, centre);
    const double tube = item_real(item, bend_layout::size1), bend = item_real(item, bend_layout::size2);
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    const int pen = mode == 3 ? 0 : item_pen(item_int(item, bend_layout::pen)).pen;
    const int fill = solid ? (first > 0 ? first : std::max(pen, 1)) : 0, material = solid ? third : 0;
    return in_object(item, -1, -1, -1, [&] { OGL_drawBend(centre, start, end, tube, bend, pen, fill, material); },
                     drawn);
}

}  // namespace

int ogl_drop_rescaled_objects(void) {
    const double scale = view_parameters().units_per_pixel;
    int dropped = 0;
    for (auto it = g_paper_hatched.begin(); it != g_paper_hatched.end();) {
        if (std::fabs(it->second - scale) <= 1e-9 * std::fabs(scale)) {
            ++it;
            continue;
        }
        OGL_destroyObject(it->first);
        it = g_paper_hatched.erase(it);
        dropped = 1;
    }
    return dropped;
}

int silhouettes_active(void) { return is_opengl_drawing() && is_shaded_mode() && redraw_state().silhouettes ? 1 : 0; }

int begin_silhouette_object(int item_id, int layer, int slot) {
    if (!silhouettes_active() || slot < 0 || slot > 9) return 0;
    // The last sub-object numbers of the item, so that they never meet the
    // running numbers of highlight copies.
    const DisplayObjectId id = sub_object_id(item_id, kObjectIdFactor - 1 - slot);
    const int mode = OGL_getRenderMode();
    while (grove_has_object(id, mode)) OGL_destroyObjectInMode(id, mode);
    if (!OGL_makeObject(id, -1, -1, -1, 0, layer)) return 0;
    g_silhouette_objects_made = true;
    return -1;
}

void end_silhouette_object(void) { OGL_endObject(0); }

void drop_stale_silhouette_objects(int item_id) {
    if (g_silhouette_objects_made) drop_silhouette_objects(item_id);
}

int begin_item_object(int item_id, int use_given, DisplayObjectId given_id, int pen, int fill, int material,
                      int polygon, int layer) {
    if (!use_given) {
        use_given = 1;
        given_id = object_of(item_id);
    }
    DisplayObjectId id = given_id;
    if (OGL_isHighlight()) {
        id = sub_object_id(item_id, ++g_sub_counter);
        layer = kHighlightLayer;
        pen = fill = material = -1;
    }
    if (pen_state().highlight_flag) {
        // Drawing with the highlight on erases the item from the lists.
        OGL_destroyObject(use_given ? given_id : DisplayObjectId(item_id));
        return 1;
    }
    if (OGL_isHighlight()) OGL_destroyObject(use_given ? given_id : DisplayObjectId(item_id));
    return OGL_makeObject(id, pen, fill, material, polygon, layer) ? -1 : 0;
}

int ogl_draw_item_object(ItemRecord *item, int, int *drawn) {
    if (!item->data) return 1;
    // A text or dimension shows only in the view kinds of its view mask, as
    // on the window's own path: its list (made in another view) goes.
    if (!item_shown_in_view(item)) {
        OGL_destroyObject(object_of(item->id));
        return 1;
    }
    switch (std::abs(item->type)) {
        case kSurface:
        case kSolid:
        case kIrregular:
            if (OGL_getRenderMode() >= 2) return draw_solid_item(item, drawn);
            return draw_area(item, drawn);
        case kVectorSeries:
            return draw_series(item, drawn);
        case kInstance:
            return draw_ufo_instance(item, 0, drawn, 0);
        case kProfile:
        case kShapeBody:
        case kShapeShell:
        case kShapeSurface:
        case kShapeCurve:
            return draw_shape_item(item, drawn);
        case kArc:
            return draw_arc(item, drawn);
        case kPoint:
            return draw_point(item, drawn);
        case kLine:
            return draw_guide_line(item, drawn);
        case kAnnotation:
        case kDimension: {
            if (OGL_getRenderMode() == 3) return 1;
            const int no_forced_pen = 0;
            return std::abs(item->type) == kAnnotation ? draw_annotation(item, drawn, no_forced_pen)
                                                        : draw_dimension(item, drawn, no_forced_pen);
        }
        case kGdim: {
            if (OGL_getRenderMode() == 3) return 1;
            // Erasing the item (drawing with the highlight on) takes its
            // value text away with its list.
            if (pen_state().highlight_flag) OGL_forgetTextObject(item->id);
            const int no_forced_pen = 0;
            int result = 1;
            const int opened =
                in_object(item, -1, -1, -1, [&] { result = draw_gdimension(item, drawn, no_forced_pen); }, drawn);
            return opened && result;
        }
        case 4:
        case 5:
        case 6:
        case kPipeLast:
            return draw_pipe(item, drawn);
        case kBend:
            return draw_bend(item, drawn);
        case kTee:
            if (!get_tee_display()) return 1;
            // Its wire geometry (the modeller's branch solid is not there to
            // fill it).
            if (render_state().polygon_solids && OGL_getRenderMode() != 1 &&
                pipe_solid_available(std::abs(item->type))) {
                int first = 0, second = 0, third = 0;
                item_slot3_values(item, &first, &second, &third);
                const int pen = item_pen(item_int(item, std::abs(item->type) == kBend ? bend_layout::pen
                                                                                       : tee_layout::pen)).pen;
                const int fill = first > 0 ? first : std::max(pen, 1);
                return in_object(item, pen, fill, third, [&] { build_pipe_solid(item, pen, fill, third, 0, 1); },
                                 drawn);
            }
            if (OGL_getRenderMode() == 3) return 1;
            return in_object(item, -1, -1, -1, [&] { draw_pipe_wire(item, 0, true, drawn); }, drawn);
        case kSubmodel: {
            // Each item of its file in an object of its own (its sub-object).
            int skip = 0, carry = 0;
            return draw_submodel(item, &skip, &carry, drawn, 0);
        }
        default:
            // 12, 21, 22 and custom items have no drawing.
            return 1;
    }
}
