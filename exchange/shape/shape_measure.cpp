// Measurements and queries on registered shapes.
#include "exchange/shape/shape_measure.h"

#include <cmath>
#include <cstdio>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomLProp_CLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "exchange/shape/shape_lists.h"
#include "exchange/shape/point_checks.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/messages/output.h"

namespace {

// The length of an edge's curve over its parameter range.
bool edge_curve_length(const TopoDS_Edge &edge, double *length) {
    // False means no length could be had (no 3D curve, or the probe below failed); callers then
    // count the edge as 0.
    Standard_Real f = 0, l = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
    if (curve.IsNull()) return false;
    // Trimming to f..l makes the adaptor span just the edge's part of the curve, so the length
    // below stops at the edge's ends.
    Handle(Geom_TrimmedCurve) trimmed = new Geom_TrimmedCurve(curve, f, l);
    GeomAdaptor_Curve adaptor(trimmed);
    GCPnts_AbscissaPoint probe(adaptor, 1.0, f);
    if (!probe.IsDone()) return false;
    *length = GCPnts_AbscissaPoint::Length(adaptor);
    return true;
}

void put(double *out, int k, const gp_Pnt &p) {
    out[3 * k] = p.X();
    out[3 * k + 1] = p.Y();
    out[3 * k + 2] = p.Z();
}

}  // namespace

// Shared by face_uv_box_from_edges and face_uv_box_extend: box holds least U, greatest U, least V
// and greatest V, and analysis is the surface on which points get their UV.
FaceUvBox &face_uv_box() {
    static FaceUvBox b;
    return b;
}

// 0 is on the curve within tolerance, 1 the side the normal points to, -1 the other side or
// undecided. On a circle of radius 5 about the origin, (3,0,0) has the nearest point (5,0,0) and
// the normal (-1,0,0): the dot product is 2, so the result is 1. (8,0,0) gives -3, so -1.
int curve_side_of_point(const Handle(Geom_Curve) & curve, const double point[3], double tolerance) {
    try {
        const gp_Pnt p = pnt(point);
        GeomAPI_ProjectPointOnCurve projection(p, curve);
        if (projection.NbPoints() < 1) return -1;
        double best = 99999999;
        gp_Pnt nearest;
        for (int k = 1; k <= projection.NbPoints(); ++k) {
            const double d = projection.Distance(k);
            if (d < tolerance) return 0;
            if (d < best) {
                best = d;
                nearest = projection.Point(k);
            }
        }
        // The loop kept the nearest point but not its parameter, which the curve properties need;
        // projecting the point again yields it.
        GeomAPI_ProjectPointOnCurve again(nearest, curve);
        if (again.NbPoints() < 1) return -1;
        GeomLProp_CLProps props(curve, again.LowerDistanceParameter(), 2, 1e-7);
        gp_Dir normal;
        // A straight stretch has no normal, so no side.
        if (!props.IsTangentDefined() || props.Curvature() < 1e-12) return -1;
        // Open CASCADE's normal points towards the centre of curvature and raises an exception at
        // zero curvature, hence the test before it.
        props.Normal(normal);
        // The side of the normal: the angle at the nearest point between
        // the point and the normal's end is at most 90 degrees.
        return gp_Vec(nearest, p).Dot(gp_Vec(normal)) >= 0 ? 1 : -1;
    } catch (const Standard_Failure &) {
        return -1;
    }
}

int curve_contains_point(const Handle(Geom_Curve) & curve, const double point[3], double tolerance) {
    try {
        GeomAPI_ProjectPointOnCurve projection(pnt(point), curve);
        for (int k = 1; k <= projection.NbPoints(); ++k)
            if (projection.Distance(k) < tolerance) return 1;
        return 0;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

extern "C" {

int sal_edge_length(int shape_id, double *length) {
    *length = 0;
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        double l = 0;
        // A registered shape that is not an edge, or an edge with no measurable curve, still
        // returns 1 with length 0; the return value 0 is kept for an unknown id or a failure.
        if (shape->ShapeType() == TopAbs_EDGE && edge_curve_length(TopoDS::Edge(*shape), &l)) *length = l;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int sal_shape_length(int shape_id, double *length) {
    *length = 0;
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        // Each edge once, though two faces share it.
        TopTools_IndexedMapOfShape edges;
        // The map treats an edge as the same in either orientation: a box's six faces reach 24
        // edges, of which 12 are kept.
        TopExp::MapShapes(*shape, TopAbs_EDGE, edges);
        double sum = 0;
        for (int k = 1; k <= edges.Extent(); ++k) {
            double l = 0;
            if (edge_curve_length(TopoDS::Edge(edges(k)), &l)) sum += l;
        }
        *length = sum;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int shape_mass_properties(int shape_id, double *area, double *volume, double centre[3], double moments[3],
                        double products[3]) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        // Area and centre come from the surface properties, volume and inertia from the volume
        // properties. The centre is thus that of the skin, not of the body it encloses.
        GProp_GProps surface;
        BRepGProp::SurfaceProperties(*shape, surface);
        const gp_Pnt c = surface.CentreOfMass();
        *area = surface.Mass();
        centre[0] = c.X();
        centre[1] = c.Y();
        centre[2] = c.Z();
        GProp_GProps solid;
        // False takes open shells into the volume too, instead of only closed ones.
        BRepGProp::VolumeProperties(*shape, solid, Standard_False);
        *volume = solid.Mass();
        const gp_Mat m = solid.MatrixOfInertia();
        // The matrix is symmetric, so the diagonal and the three terms xy, xz and yz hold all of
        // it.
        moments[0] = m(1, 1);
        moments[1] = m(2, 2);
        moments[2] = m(3, 3);
        products[0] = m(1, 2);
        products[1] = m(1, 3);
        products[2] = m(2, 3);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int sal_geometry_type_name(int shape_id, int item_type, char *text) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        // For item type 25 the name comes from the first face of the shape, such as Geom_Plane.
        // For other types it comes from the edge the selection's walk stands on, and shape_id is
        // only checked to exist. The caller's text must have room for the name.
        if (item_type == 25) {
            TopExp_Explorer f(*shape, TopAbs_FACE);
            if (!f.More()) return 0;
            Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(f.Current()));
            if (surface.IsNull()) return 0;
            std::sprintf(text, "%s", surface->DynamicType()->Name());
            return 1;
        }
        ShapeSelection &s = shape_selection();
        if (!s.edge_walk.More()) return 0;
        Standard_Real f = 0, l = 0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(s.edge_walk.Current()), f, l);
        if (curve.IsNull()) return 0;
        std::sprintf(text, "%s", curve->DynamicType()->Name());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int sal_next_edge_bspline(int mode, int *bspline, double *knots, int *knot_count, int *degree, int *count,
                          double *points) {
    *knot_count = *degree = *count = 0;
    *bspline = 0;
    ShapeSelection &s = shape_selection();
    try {
        if (!s.edge_walk.More()) return 0;
        const TopoDS_Edge edge = TopoDS::Edge(s.edge_walk.Current());
        Standard_Real f = 0, l = 0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
        if (curve.IsNull()) {
            // The walk moves on, and 1 with count 0 tells the caller that this edge gave nothing,
            // not that the walk is over.
            edge_walk_advance();
            return 1;
        }
        const int n = shape_parameters().sample_count;
        auto samples = [&]() {
            // n steps give n + 1 points, both ends included: with n 16 and a range of 0 to 8 the
            // parameters are 0, 0.5 and so on up to 8.
            for (int i = 0; i <= n && *count + 1 <= 4096; ++i) put(points, (*count)++, curve->Value(f + i * (l - f) / n));
        };
        Handle(Geom_BSplineCurve) b = Handle(Geom_BSplineCurve)::DownCast(curve);
        if (!b.IsNull()) {
            // Mode 2 asks only for the pole count and leaves the walk on this edge, so that a
            // following call in another mode can deliver it.
            if (mode == 2) {
                *count = b->NbPoles();
                return 1;
            }
            // The output has no place for weights, and the poles alone would describe another
            // curve, so a rational curve is delivered as samples with bspline 0.
            bool rational = false;
            for (int k = 1; k <= b->NbPoles(); ++k)
                if (std::fabs(b->Weight(k) - 1) > 1e-7) rational = true;
            // Knots are written out with their repeats, so the limit is tested on that number: a
            // cubic with 4 poles and two knots of multiplicity 4 needs 8.
            int knot_values = 0;
            for (int k = 1; k <= b->NbKnots(); ++k) knot_values += b->Multiplicity(k);
            if (rational) {
                samples();
            } else if (b->NbPoles() > 4096 || knot_values > 400) {
                // Cut short, the poles and knots would describe another
                // curve: the edge is skipped whole.
                vel_printf("Skipping: too many control points ... \n");
            } else {
                for (int k = 1; k <= b->NbPoles() && *count < 4096; ++k) put(points, (*count)++, b->Pole(k));
                for (int k = 1; k <= b->NbKnots(); ++k)
                    for (int m = 0; m < b->Multiplicity(k) && *knot_count < 400; ++m) knots[(*knot_count)++] = b->Knot(k);
                *degree = b->Degree();
                *bspline = 1;
            }
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
            for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More() && *count < 4096; v.Next())
                put(points, (*count)++, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
        } else {
            samples();
        }
        // Reached also for an edge skipped for its size, which returns 1 with count 0.
        edge_walk_advance();
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void face_uv_box_extend(const double point[3]) {
    FaceUvBox &b = face_uv_box();
    if (!shape_parameters().uv_recalculate || b.analysis.IsNull()) return;
    try {
        const gp_Pnt2d uv = b.analysis->ValueOfUV(pnt(point), shape_parameters().precision);
        b.box[0] = std::min(b.box[0], uv.X());
        b.box[1] = std::max(b.box[1], uv.X());
        b.box[2] = std::min(b.box[2], uv.Y());
        b.box[3] = std::max(b.box[3], uv.Y());
    } catch (const Standard_Failure &) {
    }
}

void face_uv_box_from_edges(void) {
    FaceUvBox &b = face_uv_box();
    if (!shape_parameters().uv_recalculate) {
        b.box[0] = 0;
        b.box[1] = 1;
        b.box[2] = 0;
        b.box[3] = 1;
        return;
    }
    // The bounds start inverted so that the first point sets all four: UV (2, 3) gives 2, 2, 3, 3.
    // With no face they stay inverted.
    b.box[0] = 1000;
    b.box[1] = -1000;
    b.box[2] = 1000;
    b.box[3] = -1000;
    try {
        const TopoDS_Shape &current = shape_registry().current;
        TopExp_Explorer f(current, TopAbs_FACE);
        if (!f.More()) return;
        // Set before the edges are walked, as face_uv_box_extend does nothing without it.
        b.analysis = new ShapeAnalysis_Surface(BRep_Tool::Surface(TopoDS::Face(f.Current())));
        for (TopExp_Explorer e(current, TopAbs_EDGE); e.More(); e.Next()) {
            const TopoDS_Edge edge = TopoDS::Edge(e.Current());
            Standard_Real first = 0, last = 0;
            Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            if (curve.IsNull()) continue;
            double p[3];
            if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
                for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next()) {
                    put(p, 0, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
                    face_uv_box_extend(p);
                }
            } else {
                // Five points at quarter steps, ends included; the box covers these samples, not
                // the curve's exact extremes between them.
                for (int i = 0; i <= 4; ++i) {
                    put(p, 0, curve->Value(first + i * (last - first) / 4));
                    face_uv_box_extend(p);
                }
            }
        }
    } catch (const Standard_Failure &) {
    }
}

}  // extern "C"
