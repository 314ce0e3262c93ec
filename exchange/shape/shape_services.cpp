// Drawing and inquiry services over the polyline and triangulation walks.
#include "exchange/shape/shape_services.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "exchange/shape/face_patches.h"
#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "model/geometry/service_hooks.h"
#include "model/store/item_record.h"

namespace {

// The meshing tolerance of the shape: that of the item being drawn when it
// holds this shape, else the item rule applied to the shape's own box.
double shape_tolerance(int shape_id) {
    ModelServiceHooks &h = model_service_hooks();
    if (h.item_being_drawn) {
        const ItemRecord *item = h.item_being_drawn();
        if (item && item_shape_id(item) == shape_id) return sal_item_tolerance(item);
    }
    const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
    if (!shape) return SAL_GetCtol();
    if (SAL_GetDtol() == 1) return SAL_GetCtol();
    Bnd_Box box;
    try {
        BRepBndLib::Add(*shape, box);
    } catch (const Standard_Failure &) {
        return SAL_GetCtol();
    }
    if (box.IsVoid()) return SAL_GetCtol();
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
    if (SAL_GetCtol() > dx + dy + dz) return 1.0;
    return std::max(shape_layer_state().ctol_minimum / 10.0, std::max({dx, dy, dz}) * 0.004);
}

}  // namespace

int shape_exists(int shape_id) { return shape_registry_lookup(shape_id) ? 1 : 0; }

int shape_edge_curves(int shape_id, std::vector<std::vector<double>> *edges) {
    edges->clear();
    if (!SAL_SelectShape(shape_id)) return 0;
    std::vector<double> buffer(3 * size_t(kPolylineMax));
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0;
    while (SAL_GetEdgeCurveData(&delivered, &count, points)) {
        if (delivered && count > 0) edges->emplace_back(buffer.begin(), buffer.begin() + 3 * count);
    }
    return 1;
}

int shape_edge_points(int shape_id, std::vector<double> *points) {
    points->clear();
    std::vector<std::vector<double>> edges;
    if (!shape_edge_curves(shape_id, &edges)) return 0;
    for (const std::vector<double> &edge : edges) points->insert(points->end(), edge.begin(), edge.end());
    return 1;
}

int shape_face_triangles(int shape_id, std::vector<double> *corners, std::vector<double> *normals) {
    corners->clear();
    normals->clear();
    if (!shape_triangulation_begin(shape_id, 0, shape_tolerance(shape_id))) return 0;
    FaceTriangulationCursor &c = triangulation_cursor();
    for (;;) {
        double corner[3][3], own[3][3], neighbour[3][3] = {};
        int flags[3] = {};
        if (!shape_triangle_next(corner, flags, own, neighbour)) {
            // A face without a mesh gives one 0; the walk goes on after it.
            if (!c.faces.IsNull() && c.face_index < c.faces->Length()) continue;
            break;
        }
        for (int k = 0; k < 3; ++k) {
            const double length = std::sqrt(own[k][0] * own[k][0] + own[k][1] * own[k][1] + own[k][2] * own[k][2]);
            for (int i = 0; i < 3; ++i) {
                corners->push_back(corner[k][i]);
                normals->push_back(length > 0 ? own[k][i] / length : 0.0);
            }
        }
    }
    return 1;
}

int shape_parameter_lines(int shape_id, double tolerance, std::vector<std::vector<double>> *lines) {
    lines->clear();
    if (!sal_get_current_mode()) return 1;
    if (tolerance <= 0) tolerance = shape_tolerance(shape_id);
    if (!shape_isoline_walk_begin(shape_id, SAL_GetLinU(), SAL_GetLinV(), tolerance)) return 0;
    std::vector<double> buffer(3 * size_t(kPolylineMax));
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0;
    while (shape_isoline_next(&delivered, &count, points))
        if (delivered && count >= 2) lines->emplace_back(buffer.begin(), buffer.begin() + 3 * count);
    return 1;
}

void shape_services_attach() {
    ModelServiceHooks &h = model_service_hooks();
    h.shape_exists = shape_exists;
    h.curve_points = shape_edge_points;
    h.edge_points = shape_edge_points;
    h.edge_curves = shape_edge_curves;
    h.face_triangles = shape_face_triangles;
    h.parameter_lines = shape_parameter_lines;
    h.nurbs_settings_read = [] {
        SAL_ReadNurbsTrimmed();
        SAL_ReadNurbsFaceted();
        nurbs_read_precision();
        nurbs_read_uv_recalculate();
    };
    h.nurbs_faceted = [] { return SAL_GetNurbsFaceted(); };
    h.surface_patches = face_surface_patches;
}
