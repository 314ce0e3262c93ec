// Points read from registered edges.
#include "exchange/shape/items/edge_readout.h"

#include <cstdlib>
#include <utility>

#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// Reads points off the 3D curves of registered edges as packed x, y, z doubles.
// edge_polyline_points finds an edge by id and picks its readout by the kind of the untrimmed
// curve, while edge_walk_first_point reads the edge on which the shared selection's walk stands.
// SAL_GetCurveStartPoint joins the two worlds: it selects the item's shape, reads the walk and
// then applies the item's placement. The two edge readers turn Open CASCADE exceptions into a
// result of 0.
void put(double *points, int k, const gp_Pnt &p) {
    points[3 * k] = p.X();
    points[3 * k + 1] = p.Y();
    points[3 * k + 2] = p.Z();
}

// The curve itself, not a trimmed view of it.
Handle(Geom_Curve) basis(const Handle(Geom_Curve) &curve) {
    Handle(Geom_Curve) c = curve;
    // Stops at the first curve that is not a trimmed one, so the kind tests see the circle, line
    // or B-spline inside the wrapper. A null handle comes back as null.
    while (!c.IsNull() && c->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
        c = Handle(Geom_TrimmedCurve)::DownCast(c)->BasisCurve();
    return c;
}

}  // namespace

extern "C" {

// count is written only together with a nonzero kind, and closed only for a circle, so callers
// preset both.
int edge_polyline_points(int edge_id, int *kind, double *points, int *count, int *closed) {
    *kind = 0;
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(edge_id);
        if (!shape || shape->ShapeType() != TopAbs_EDGE) return 0;
        const TopoDS_Edge &edge = TopoDS::Edge(*shape);
        double first = 0, last = 0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull()) return 0;
        const Handle(Geom_Curve) kindof = basis(curve);
        // The basis curve only decides the kind. The points come from the edge's own curve and
        // range, which keeps the ends of an arc.
        if (kindof->IsKind(STANDARD_TYPE(Geom_Circle))) {
            const gp_Pnt a = curve->Value(first), b = curve->Value(last);
            *closed = a.Distance(b) < 1e-7 ? 1 : 0;
            put(points, 0, a);
            put(points, 1, curve->Value((first + last) / 2));
            // The end of a full circle would repeat its start. With a range of 0 to 2 pi the
            // points lie at 0, pi and 0.5, three distinct ones that fix the circle.
            put(points, 2, *closed ? curve->Value(first + 0.5) : b);
            *count = 3;
            *kind = 11;
        } else if (kindof->IsKind(STANDARD_TYPE(Geom_Line))) {
            int n = 0;
            for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More() && n < kEdgePointRoom; v.Next())
                put(points, n++, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
            // A reversed edge runs from its last vertex.
            if (edge.Orientation() == TopAbs_REVERSED && n == 2)
                for (int i = 0; i < 3; ++i) std::swap(points[i], points[3 + i]);
            *count = n;
            *kind = 3;
        } else if (kindof->IsKind(STANDARD_TYPE(Geom_BSplineCurve))) {
            const int n = shape_parameters().sample_count;
            // n steps take in both ends: a range of 0 to 2 with a sample count of 4 gives points
            // at 0, 0.5, 1, 1.5 and 2.
            const double step = (last - first) / n;
            int written = 0;
            for (int j = 0; j <= n && written + n <= kEdgePointRoom - 1; ++j) put(points, written++, curve->Value(first + j * step));
            *count = written;
            *kind = 26;
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The walk is not advanced, so a second call reads the same edge.
int edge_walk_first_point(double point[3]) {
    try {
        ShapeSelection &s = shape_selection();
        if (!s.edge_walk.More()) return 0;
        const TopoDS_Edge &edge = TopoDS::Edge(s.edge_walk.Current());
        double first = 0, last = 0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull()) return 0;
        // A reversed edge runs against its curve's parameter, so it starts at the upper end of the
        // range.
        put(point, 0, curve->Value(edge.Orientation() == TopAbs_REVERSED ? last : first));
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int SAL_GetCurveStartPoint(int item_id, double point[3]) {
    const ItemRecord *item = item_find_by_id(item_id);
    ShapePlacement placement;
    if (!item || std::abs(item->type) != kShapeCurve || !item_shape_placement(item, &placement)) return 0;
    if (!SAL_SelectShape(item_shape_id(item))) return 0;
    // A local array, so the caller's point keeps its values when the walk has no edge to read.
    double p[3];
    if (!edge_walk_first_point(p)) return 0;
    gp_Pnt placed(p[0], p[1], p[2]);
    placed.Transform(placement_trsf(placement));
    point[0] = placed.X();
    point[1] = placed.Y();
    point[2] = placed.Z();
    return 1;
}

}  // extern "C"
