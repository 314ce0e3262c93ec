// The C entries of the shape layer that plug-ins reach through the public
// header and that are no more than the layer's own measures and walks under
// the names the header gives them: lengths and mass properties of a shape,
// the name of its geometry, the boundary, isoline, section and edge walks,
// the wire edge list with its edge builders, and the copies of the edge or
// face the last pick chose.
#include <BRepBuilderAPI_Copy.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"

namespace {

// A copy of the edge or face of the list that receives new shapes whose id
// is the picked one, appended to that list.
int copy_picked(TopAbs_ShapeEnum kind, int picked, int *id) {
    if (picked <= 0) return 0;
    try {
        const Handle(TopTools_HSequenceOfShape) list = target_list();
        const int n = list.IsNull() ? 0 : list->Length();
        for (int k = 1; k <= n; ++k)
            for (TopExp_Explorer e(list->Value(k), kind); e.More(); e.Next()) {
                if (shape_id_of(e.Current()) != picked) continue;
                *id = register_target_shape(BRepBuilderAPI_Copy(e.Current(), Standard_True).Shape());
                return 1;
            }
    } catch (const Standard_Failure &) {
    }
    return 0;
}

}  // namespace

extern "C" {

int copy_picked_edge(int *id) { return copy_picked(TopAbs_EDGE, shape_selection().picked_edge_id, id); }

int copy_picked_face(int *id) { return copy_picked(TopAbs_FACE, shape_selection().picked_face_id, id); }

int SAL_CopyPickedEdge(int *id) { return copy_picked_edge(id); }

int SAL_CopyPickedFace(int *id) { return copy_picked_face(id); }

// The id of the shape's first wire, and the edges of the whole shape as
// the edge walk meets them (each once; the walk is left at its end).
int first_wire_and_edge_count(int shape_id, int *wire_id, int *edge_count) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        TopExp_Explorer wire(*shape, TopAbs_WIRE);
        if (!wire.More() || !shape_select(shape_id)) return 0;
        *wire_id = shape_id_of(wire.Current());
        int edges = 0;
        for (ShapeSelection &s = shape_selection(); s.edge_walk.More(); edge_walk_advance()) ++edges;
        *edge_count = edges;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int SAL_GetFirstWire(int shape_id, int *wire_id, int *edge_count) {
    return first_wire_and_edge_count(shape_id, wire_id, edge_count);
}

int SAL_GetMassProperties(int shape_id, double *area, double *volume, double centre[3], double moments[3],
                          double products[3]) {
    return shape_mass_properties(shape_id, area, volume, centre, moments, products);
}

int SAL_GetEdgeLength(int shape_id, double *length) { return sal_edge_length(shape_id, length); }

int SAL_GetShapeLength(int shape_id, double *length) { return sal_shape_length(shape_id, length); }

int SAL_GetGeometryTypeName(int shape_id, int item_type, char *text) {
    return sal_geometry_type_name(shape_id, item_type, text);
}

int SAL_GetShapeBoundary(int *delivered, int *count, double (*points)[3]) {
    return shape_boundary_next(delivered, count, points);
}

int SAL_GetFaceBoundary(int *delivered, int *count, double (*points)[3]) {
    return face_boundary_next(delivered, count, points);
}

int SAL_GetIsoline(int *delivered, int *count, double (*points)[3]) { return isoline_next(delivered, count, points); }

int SAL_GetShapeIsoline(int *delivered, int *count, double (*points)[3]) {
    return shape_isoline_next(delivered, count, points);
}

int SAL_ResetWireEdges(void) {
    wire_edge_list_reset();
    return 0;
}

int SAL_MakeWire(int *id, int *edge_count) { return wire_from_edge_list(id, edge_count); }

int SAL_MakeArcEdge(const double p1[3], const double p2[3], const double p3[3], int reverse, int *id, int circle) {
    return arc_edge_make(p1, p2, p3, reverse, id, circle);
}

int SAL_MakePolylineEdges(const double *points, int count, int reverse, int *id) {
    return polyline_edges_make(points, count, reverse, id);
}

int SAL_GetSectionCurve(int *delivered, int *count, double (*points)[3]) {
    return section_polyline_next(delivered, count, points);
}

int SAL_GetEdgeCurveUV(int *delivered, int *count, double (*points)[3], double (*uv)[2]) {
    return edge_uv_polyline_next(delivered, count, points, uv);
}

int SAL_GetEdgeBSpline(int mode, int *bspline, double *knots, int *knot_count, int *degree, int *count,
                       double *points) {
    return sal_next_edge_bspline(mode, bspline, knots, knot_count, degree, count, points);
}

}  // extern "C"
