// Curve data read-out of registered edges.
#include "exchange/shape/items/edge_curve_data.h"

#include <algorithm>
#include <cmath>

#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <cstring>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>

#include "exchange/shape/items/edge_readout.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/geometry/constants.h"

namespace {

// Reads the defining numbers and characteristic points of registered edges into plain values. One
// path starts from a shape id: edge_curve_data fills an EdgeCurveData, curve_data_in_degrees
// converts the angles in it, and SAL_GetCurveData and curve_description_values copy the result
// out. The other, edge_conic_points, takes no id; it reads the current edge of the shared
// selection's edge walk and then advances the walk, so its results depend on the order of calls.
// shape_curve_points joins the two. Exceptions of Open CASCADE end as a result of 0.
void put(double *points, int k, const gp_XYZ &p) {
    points[3 * k] = p.X();
    points[3 * k + 1] = p.Y();
    points[3 * k + 2] = p.Z();
}

// The unit vector from a to b, zero when they are closer than 1e-6.
gp_XYZ unit_between(const gp_XYZ &a, const gp_XYZ &b) {
    const gp_XYZ d = b - a;
    return d.Modulus() < 1e-6 ? gp_XYZ(0, 0, 0) : d / d.Modulus();
}

// A parameter of an ellipse as the polar angle (degrees) of its point.
double polar_degrees(double t, double r1, double r2) {
    // Brings a parameter up to one turn outside -2 pi..2 pi back into 0..2 pi, the range the cases
    // below are written for.
    if (t < -2 * M_PI) t += 2 * M_PI;
    if (t > 2 * M_PI) t -= 2 * M_PI;
    if (t < 0) t += 2 * M_PI;
    // On the axes the angle equals the parameter, and at pi/2 and 3 pi/2 the tangent is not
    // finite, so these values are converted directly.
    for (double exact : {0.0, M_PI / 2, M_PI, 3 * M_PI / 2, 2 * M_PI})
        if (std::fabs(t - exact) < 1e-7) return t / kTableRadiansPerDegree;
    // The reverse of the conversion used when an arc is made: tan a = tan t * r2 / r1. With r1 =
    // 2, r2 = 1 and t = pi/4 this is atan 0.5, about 26.57 degrees.
    double a = std::atan(std::tan(t) * r2 / r1);
    // The arctangent gives only angles of the right half; points left of the minor axis need half
    // a turn more.
    if (t > M_PI / 2 && t < 3 * M_PI / 2) a += M_PI;
    return a / kTableRadiansPerDegree;
}

}  // namespace

int edge_curve_data(int edge_id, EdgeCurveData *d) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(edge_id);
        if (!shape) return 0;
        // The explorer finds the first edge inside the shape, so the id of a wire or a face works
        // as well and describes that edge alone.
        TopExp_Explorer e(*shape, TopAbs_EDGE);
        if (!e.More()) return 0;
        // The range goes straight into the caller's structure, and the reset after the null test
        // carries it over while clearing the rest. A structure used before therefore keeps no old
        // knots or weights.
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), d->first, d->last);
        if (curve.IsNull()) return 0;
        *d = EdgeCurveData{0, 0, 0, 0, 99, {}, {}, {}, d->first, d->last, 0, 0};
        d->periodic = curve->IsPeriodic() ? 1 : 0;
        if (curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve))) {
            const Handle(Geom_BSplineCurve) b = Handle(Geom_BSplineCurve)::DownCast(curve);
            d->degree = b->Degree();
            d->rational = b->IsRational() ? 1 : 0;
            d->poles = b->NbPoles();
            // Each distinct knot is stored once beside its multiplicity, so the two lists run in
            // parallel. A cubic of 4 poles over 0..1 gives knots 0, 1 and multiplicities 4, 4.
            for (int k = 1; k <= b->NbKnots(); ++k) {
                d->knots.push_back(b->Knot(k));
                d->multiplicities.push_back(b->Multiplicity(k));
            }
            // Open CASCADE reports a weight of 1 for the poles of a non-rational curve, so there
            // is one weight per pole in either case.
            for (int k = 1; k <= b->NbPoles(); ++k) d->weights.push_back(b->Weight(k));
            d->kind = 1;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_BezierCurve))) {
            const Handle(Geom_BezierCurve) b = Handle(Geom_BezierCurve)::DownCast(curve);
            d->degree = b->Degree();
            d->rational = b->IsRational() ? 1 : 0;
            d->poles = b->NbPoles();
            for (int k = 1; k <= b->NbPoles(); ++k) d->weights.push_back(b->Weight(k));
            d->kind = 2;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Ellipse))) {
            const Handle(Geom_Ellipse) el = Handle(Geom_Ellipse)::DownCast(curve);
            d->degree = 2;
            d->radius1 = el->MajorRadius();
            d->radius2 = el->MinorRadius();
            d->kind = 3;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Circle))) {
            d->degree = 2;
            d->radius1 = d->radius2 = Handle(Geom_Circle)::DownCast(curve)->Radius();
            d->kind = 4;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
            // A line keeps kind 99 and is told from the other curves of that kind by its degree 1
            // and 2 poles; those have 0 for both.
            d->degree = 1;
            d->poles = 2;
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int curve_data_in_degrees(int edge_id, EdgeCurveData *d) {
    if (!edge_curve_data(edge_id, d)) return 0;
    if (d->kind == 3) {
        d->first = polar_degrees(d->first, d->radius1, d->radius2);
        d->last = polar_degrees(d->last, d->radius1, d->radius2);
    } else if (d->kind == 4) {
        // A circle has a single radius, so the second field is free to carry the end angle: a last
        // parameter of pi gives 180. The first and last parameters stay in radians.
        d->radius2 = d->last / kTableRadiansPerDegree;
    }
    return 1;
}

int shape_curve_points(int shape_id, std::vector<double> *points) {
    points->clear();
    EdgeCurveData d;
    // edge_conic_points works on the edge walk and not on an id, so the shape must be selected
    // before it is called. The curve data is read first because the kind and pole count decide the
    // room needed.
    if (!edge_curve_data(shape_id, &d) || !SAL_SelectShape(shape_id)) return 0;
    // Room for the poles of a B-spline, or for the other kinds' points.
    int count = 0;
    points->resize(3 * size_t(std::max(d.kind == 1 ? d.poles : 0, kEdgePointRoom)));
    if (!edge_conic_points(1, &count, points->data())) return 0;
    points->resize(3 * size_t(count));
    // A successful read can still give no points, for instance a line edge without vertices; that
    // counts as failure here.
    return count > 0 ? 1 : 0;
}

extern "C" {

int edge_conic_points(int mode, int *count, double *points) {
    *count = 0;
    try {
        ShapeSelection &s = shape_selection();
        if (!s.edge_walk.More()) return 0;
        const TopoDS_Edge &edge = TopoDS::Edge(s.edge_walk.Current());
        double first = 0, last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull()) return 0;
        if (curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve))) {
            const Handle(Geom_BSplineCurve) b = Handle(Geom_BSplineCurve)::DownCast(curve);
            *count = b->NbPoles();
            // Returns before the walk advances, so a caller can ask for the count, make room and
            // call again for the poles of the same edge. Other kinds ignore the mode: they write
            // their points and advance.
            if (mode == 2) return 1;
            for (int k = 1; k <= b->NbPoles(); ++k) put(points, k - 1, b->Pole(k).XYZ());
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Circle))) {
            const gp_Pnt a = curve->Value(first), b = curve->Value(last);
            put(points, 0, a.XYZ());
            put(points, 1, curve->Value((first + last) / 2).XYZ());
            // On a full circle the end falls on the start, and two different points do not fix a
            // circle. A point half a radian after the start takes its place: for 0..2 pi the
            // parameters are 0, pi and 0.5.
            put(points, 2, a.Distance(b) < 1e-7 ? curve->Value(first + 0.5).XYZ() : b.XYZ());
            *count = 3;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Ellipse))) {
            const Handle(Geom_Ellipse) el = Handle(Geom_Ellipse)::DownCast(curve);
            // The centre is midway between the foci. The first directrix crosses the major axis
            // and runs parallel to the minor one, so its location gives the major direction and
            // its own direction the minor.
            const gp_XYZ centre = (el->Focus1().XYZ() + el->Focus2().XYZ()) / 2;
            const gp_Ax1 directrix = el->Directrix1();
            put(points, 0, centre);
            put(points, 1, unit_between(centre, directrix.Location().XYZ()));
            put(points, 2, unit_between(gp_XYZ(0, 0, 0), directrix.Direction().XYZ()));
            put(points, 3, curve->Value(first).XYZ());
            put(points, 4, curve->Value(last).XYZ());
            *count = 5;
        } else if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
            int n = 0;
            for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More() && n < kEdgePointRoom; v.Next())
                put(points, n++, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).XYZ());
            *count = n;
        } else {
            put(points, 0, curve->Value(first).XYZ());
            put(points, 1, curve->Value(last).XYZ());
            *count = 2;
        }
        // Reached by each kind once its points are written. An exception skips it, so a failed
        // edge stays the current one.
        edge_walk_advance();
        return 1;
    } catch (const Standard_Failure &) {
        *count = 0;
        return 0;
    }
}

int SAL_GetCurveConicData(int mode, int *count, double *points) { return edge_conic_points(mode, count, points); }

int SAL_GetCurveData(int edge_id, int, const double *, int, const double *, const double *, int *periodic,
                     int *degree, int *poles, int *rational, int *knot_count, double *knots, int *multiplicities,
                     double *weights, double *first, double *last, double *radius1, double *radius2, int *kind) {
    // The data is gathered in a local structure first, so a failure leaves the caller's values
    // untouched. Only the arrays may be null; the single values are written without a test.
    EdgeCurveData d;
    if (!curve_data_in_degrees(edge_id, &d)) return 0;
    *periodic = d.periodic;
    *degree = d.degree;
    *poles = d.poles;
    *rational = d.rational;
    *knot_count = int(d.knots.size());
    for (size_t k = 0; k < d.knots.size(); ++k) {
        if (knots) knots[k] = d.knots[k];
        if (multiplicities) multiplicities[k] = d.multiplicities[k];
    }
    for (size_t k = 0; weights && k < d.weights.size(); ++k) weights[k] = d.weights[k];
    *first = d.first;
    *last = d.last;
    *radius1 = d.radius1;
    *radius2 = d.radius2;
    *kind = d.kind;
    return 1;
}

int curve_description_values(int shape_id, int code, double values[14], int *count) {
    EdgeCurveData d;
    if (!curve_data_in_degrees(shape_id, &d)) return 0;
    *count = 0;
    // Values beyond the fourteenth are dropped silently, so a count of 14 may mean that the curve
    // has more.
    auto add = [&](double v) {
        if (*count < 14) values[(*count)++] = v;
    };
    switch (code) {
        // Gives seven values for any curve. A half circle of radius 5 from 0 to pi gives 1, 0, 2,
        // 5, 180, 0 and pi, the 180 being the end angle.
        case 38:
            add(d.periodic);
            add(d.rational);
            add(d.degree);
            if (d.kind == 3 || d.kind == 4) {
                add(d.radius1);
                add(d.radius2);
            } else {
                add(d.poles);
                add(double(d.knots.size()));
            }
            add(d.first);
            add(d.last);
            return 1;
        case 39: for (double k : d.knots) add(k); return 1;
        case 40: for (int m : d.multiplicities) add(m); return 1;
        case 41: for (double w : d.weights) add(w); return 1;
        default: return 0;
    }
}

int shape_description_text(int shape_id, char *text, int *length) {
    *length = 0;
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        const char *name = nullptr;
        TopExp_Explorer face(*shape, TopAbs_FACE);
        // A shape with a face is described by its surface only; if that is null the result is 0
        // and the edges are not tried.
        if (face.More()) {
            const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(face.Current()));
            if (!surface.IsNull()) name = surface->DynamicType()->Name();
        } else {
            TopExp_Explorer edge(*shape, TopAbs_EDGE);
            double first = 0, last = 0;
            if (!edge.More()) return 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edge.Current()), first, last);
            if (!curve.IsNull()) name = curve->DynamicType()->Name();
        }
        if (!name) return 0;
        *length = int(std::min<size_t>(std::strlen(name), 1024));
        // No terminating zero is copied, so the text is valid only together with the length.
        std::memcpy(text, name, size_t(*length));
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

}  // extern "C"
