// Profile and shape-layer item drawing (graphics/placed/shape_items.h).
#include "graphics/placed/shape_items.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/placed/item_placement.h"
#include "graphics/projection/view_projection.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/geometry/service_hooks.h"

namespace {

bool is_line_shape(int code) { return code == kProfile || code == kShapeCurve; }

int shape_id_of(const ItemRecord *item, int code) {
    return item_int(item, is_line_shape(code) ? shape_layout::shape_id : shape_layout::body_shape_id);
}

// The edge polylines of the shape, placed.
bool placed_edges(int shape_id, std::vector<std::vector<double>> *edges) {
    if (!model_service_hooks().edge_curves(shape_id, edges)) return false;
    for (std::vector<double> &edge : *edges)
        for (size_t k = 0; k + 2 < edge.size(); k += 3) transform_by_item_placement(&edge[k]);
    return true;
}

void draw_edges_gdi(const std::vector<std::vector<double>> &edges, int pen_word, int *drawn) {
    const int move = 0;
    for (const std::vector<double> &edge : edges) {
        for (size_t k = 0; k + 2 < edge.size(); k += 3)
            world_move_draw(&edge[k], k == 0 ? move : pen_word, drawn);
    }
}

void draw_edges_gl(const std::vector<std::vector<double>> &edges, int pen, int dash, int thickness) {
    for (const std::vector<double> &edge : edges) {
        const int n = int(edge.size() / 3);
        if (n < 2 || pen <= 0) continue;
        const auto *points = reinterpret_cast<const double(*)[3]>(edge.data());
        if (dash != 0)
            OGL_drawDashedVector(points, n, pen, dash, thickness);
        else
            OGL_drawVector(points, n, pen, thickness);
    }
}

// The triangles of the shape's faces, placed, into the open polygon object.
bool draw_faces_gl(int shape_id, int pen, int fill, int material) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.face_triangles) {
        display_service_missing("the faces of the shape layer");
        return false;
    }
    std::vector<double> corners, normals;
    if (!h.face_triangles(shape_id, &corners, &normals) || normals.size() != corners.size()) return false;
    for (size_t k = 0; k + 8 < corners.size(); k += 9) {
        for (int c = 0; c < 3; ++c) {
            transform_by_item_placement(&corners[k + 3 * size_t(c)]);
            transform_normal_by_item_placement(&normals[k + 3 * size_t(c)]);
        }
        OGL_drawPolygon(reinterpret_cast<const double(*)[3]>(&corners[k]), 3,
                        reinterpret_cast<const double(*)[3]>(&normals[k]), pen, fill, material);
    }
    return true;
}

// The faces as NURBS patches, placed, through the renderer's NURBS
// surface primitive; false when the shape layer gives none (a rational or
// too large face), so that the triangles are drawn instead.
bool draw_patches_gl(int shape_id, int pen, int fill, int material) {
    ModelServiceHooks &h = model_service_hooks();
    std::vector<SurfacePatch> patches;
    if (!h.surface_patches || !h.surface_patches(shape_id, &patches)) return false;
    for (SurfacePatch &p : patches) {
        for (size_t k = 0; k + 2 < p.poles.size(); k += 3) transform_by_item_placement(&p.poles[k]);
        const int trim_count = int(p.trim.size() / 2);
        OGL_drawNurbsSurface(p.u_knots.data(), p.v_knots.data(), int(p.u_knots.size()), int(p.v_knots.size()),
                             p.u_degree, p.v_degree, p.rows, p.columns,
                             reinterpret_cast<const double(*)[3]>(p.poles.data()), trim_count,
                             reinterpret_cast<const double(*)[2]>(p.trim.data()), fill, pen, material);
    }
    return true;
}

}  // namespace

extern "C" int draw_shape_item(ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    ModelServiceHooks &h = model_service_hooks();
    if (!h.shape_exists || !h.edge_curves) {
        display_service_missing("the shape layer");
        return 0;
    }
    const int shape_id = shape_id_of(item, code);
    if (!h.shape_exists(shape_id)) return 0;
    set_item_transform_from(item);
    int pen_word = apply_override_pen(item_int(item, is_line_shape(code) ? shape_layout::pen : shape_layout::body_pen));
    std::vector<std::vector<double>> edges;
    if (!placed_edges(shape_id, &edges)) return 0;
    // Faces drawn with their lines of constant parameter, where the shape
    // layer draws them.
    std::vector<std::vector<double>> parameter_lines;
    if (!is_line_shape(code) && h.parameter_lines && h.parameter_lines(shape_id, 0.0, &parameter_lines)) {
        for (std::vector<double> &line : parameter_lines) {
            for (size_t k = 0; k + 2 < line.size(); k += 3) transform_by_item_placement(&line[k]);
            edges.push_back(std::move(line));
        }
    }
    if (!is_opengl_drawing()) {
        draw_edges_gdi(edges, pen_word, drawn);
        *drawn = 1;
        return 1;
    }
    const int mode = OGL_getRenderMode();
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    const int own_pen = pen;
    if (mode == 3) pen = 0;
    // Bodies, shells and surfaces are polygon objects with the two
    // rendering values of their rendering word. In the surface modes a
    // shape without them is filled in its own pen: with neither it was an
    // outline in pen 0, which is nothing on the screen.
    const bool faces = !is_line_shape(code);
    const int word = faces ? item_int(item, shape_layout::body_style) : 0;
    int fill = faces ? word % 256 : -1;
    const int material = faces ? word / 256 : -1;
    if (faces && mode >= 2 && fill <= 0 && material <= 0) fill = own_pen > 0 ? own_pen : 1;
    const int opened = begin_item_object(item->id, 0, 0, faces ? pen : -1, fill, material, faces ? 2 : 0,
                                         item->layer + 1);
    if (opened == 1) return 1;
    if (opened == 0) return grove_has_object(item->id, mode) ? 1 : 0;
    bool ok = true;
    // Surfaces are drawn as NURBS patches while the shape layer does not
    // facet them (NURBS_FACETED=no).
    const bool patches = code == kShapeSurface && h.nurbs_faceted && !h.nurbs_faceted();
    if (!faces || mode == 1)
        draw_edges_gl(edges, pen, dash, thickness);
    else if (!(patches && draw_patches_gl(shape_id, pen, fill, material)))
        ok = draw_faces_gl(shape_id, pen, fill, material);
    OGL_endObject(faces ? 2 : 0);
    *drawn = 1;
    return ok ? 1 : 0;
}
