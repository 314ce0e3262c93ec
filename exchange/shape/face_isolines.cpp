// Face isolines through a hatcher over the face's boundary in UV.
#include "exchange/shape/face_isolines.h"

#include <Adaptor3d_IsoCurve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Hatch_Hatcher.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_SequenceOfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace {

// Turns a face into polylines along lines of constant U and constant V. face_isolines samples the
// boundary edges into UV segments, spreads hatch lines evenly over the box around them, lets the
// segments trim those lines, and samples what is left of each line on the surface.
// curve_limits_find makes an interval finite before isoline_points samples it. Nothing is kept
// between calls. A parameter of 1e100 or more in size counts as infinite.
const double kInfinite = 1e100;

struct UvBox {
    double umin = kInfinite, umax = -kInfinite, vmin = kInfinite, vmax = -kInfinite;
    void add(const gp_Pnt2d &p) {
        umin = std::min(umin, p.X());
        umax = std::max(umax, p.X());
        vmin = std::min(vmin, p.Y());
        vmax = std::max(vmax, p.Y());
    }
};

// The boundary of the face in UV as segments (pairs of points, in the
// direction the edge runs on the face), widening the box.
void boundary_segments(const TopoDS_Face &face, double d, double limit, TColgp_SequenceOfPnt2d *segments, UvBox *box) {
    // The explorer combines each edge's orientation with that of the face. Exploring a forward
    // copy gives a reversed face the same segment directions, and the oriented hatcher tells
    // inside from outside by them.
    TopoDS_Face forward = face;
    forward.Orientation(TopAbs_FORWARD);
    for (TopExp_Explorer e(forward, TopAbs_EDGE); e.More(); e.Next()) {
        const TopAbs_Orientation orientation = e.Current().Orientation();
        // Internal and external edges do not bound the face, so they must not trim.
        if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) continue;
        const TopoDS_Edge &edge = TopoDS::Edge(e.Current());
        double f = 0, l = 0;
        Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, forward, f, l);
        if (pcurve.IsNull()) continue;
        Geom2dAdaptor_Curve curve(pcurve, f, l);
        const bool forward_edge = orientation == TopAbs_FORWARD;
        if (curve.GetType() != GeomAbs_Line) {
            GCPnts_QuasiUniformDeflection points(curve, d, GeomAbs_C1);
            if (!points.IsDone() || points.NbPoints() < 2) continue;
            gp_Pnt2d previous = curve.Value(points.Parameter(1));
            box->add(previous);
            for (int i = 2; i <= points.NbPoints(); ++i) {
                const gp_Pnt2d p = curve.Value(points.Parameter(i));
                box->add(p);
                segments->Append(forward_edge ? previous : p);
                segments->Append(forward_edge ? p : previous);
                previous = p;
            }
            continue;
        }
        double u1 = curve.FirstParameter(), u2 = curve.LastParameter();
        const bool inf1 = u1 <= -kInfinite, inf2 = u2 >= kInfinite;
        // Keeps a window of at most twice the limit. With limit 100, an edge from 0 to infinity
        // gets origin 100 and runs from 0 to 200; one infinite both ways runs from -100 to 100.
        double origin = 0.0;
        if (!inf1 && !inf2)
            origin = (u1 + u2) / 2;
        else if (!inf1)
            origin = u1 + limit;
        else if (!inf2)
            origin = u2 - limit;
        u1 = std::max(u1, origin - limit);
        u2 = std::min(u2, origin + limit);
        const gp_Pnt2d p1 = curve.Value(u1), p2 = curve.Value(u2);
        box->add(p1);
        box->add(p2);
        segments->Append(forward_edge ? p1 : p2);
        segments->Append(forward_edge ? p2 : p1);
    }
}

}  // namespace

// Both ends are read before they are written, so the caller passes the wanted range in. Where that
// misses the curve's range, last can come out below first.
void curve_limits_find(const Adaptor3d_Curve &curve, double limit, double *first, double *last) {
    *first = std::max(curve.FirstParameter(), *first);
    *last = std::min(curve.LastParameter(), *last);
    // Taken once before the loop overwrites the ends: a finite end must stay put while the other
    // moves away.
    const bool inf1 = *first <= -kInfinite, inf2 = *last >= kInfinite;
    if (!inf1 && !inf2) return;
    // The step doubles until the ends lie limit apart (or it can grow no
    // further).
    for (double step = 2.0; step < kInfinite; step *= 2.0) {
        if (inf1 && inf2) {
            *first = -step;
            *last = step;
        } else if (inf1) {
            *first = *last - step;
        } else {
            *last = *first + step;
        }
        // Measured in space, not in parameter. A line of unit speed, infinite both ways, with
        // limit 100 stops at step 64, since step 32 spans only 64.
        if (curve.Value(*first).Distance(curve.Value(*last)) >= limit) break;
    }
}

void isoline_points(const Adaptor3d_Curve &curve, double deflection, double angular, double first, double last,
                    Polyline *out) {
    if (curve.GetType() == GeomAbs_Line) {
        out->push_back(curve.Value(first));
        out->push_back(curve.Value((first + last) / 2));
        out->push_back(curve.Value(last));
        return;
    }
    // Sampling each C1 interval apart keeps the tangent-based spacing from running across a kink.
    const int n = curve.NbIntervals(GeomAbs_C1);
    TColStd_Array1OfReal bounds(1, n + 1);
    curve.Intervals(bounds, GeomAbs_C1);
    for (int k = 1; k <= n; ++k) {
        const double t1 = bounds(k), t2 = bounds(k + 1);
        if (t2 <= first || t1 >= last) continue;
        GCPnts_TangentialDeflection points(curve, std::max(t1, first), std::min(t2, last), angular, deflection, 2,
                                           1e-9);
        const int count = points.NbPoints();
        // An interval's last point is the next one's first, so only the last interval in range
        // adds it. With bounds 0, 1, 2 and range 0.5 to 1.5, the point at 1 comes from the second
        // interval alone.
        for (int i = 1; i < count; ++i) out->push_back(points.Value(i));
        if (k == n || t2 >= last) out->push_back(points.Value(count));
    }
}

void face_isolines(const Handle(BRepAdaptor_Surface) & face, int draw_u, int draw_v, double deflection, int n_u,
                   int n_v, double limit, double deviation, double angular, std::vector<Polyline> *out) {
    const double umin0 = face->FirstUParameter(), umax0 = face->LastUParameter();
    const double vmin0 = face->FirstVParameter(), vmax0 = face->LastVParameter();
    // The boundary is sampled in UV, so its tolerance comes from the face's UV size: extents 10
    // and 4 with deviation 0.001 give 0.01.
    const double d = std::max(std::min(umax0, limit) - std::max(umin0, -limit),
                              std::min(vmax0, limit) - std::max(vmin0, -limit)) *
                     deviation;
    TColgp_SequenceOfPnt2d segments;
    UvBox box;
    boundary_segments(face->Face(), d, limit, &segments, &box);

    Hatch_Hatcher hatcher(1e-5, Standard_True);
    if (!face->IsUClosed()) {
        box.umin += (box.umax - box.umin) / 1000;
        box.umax -= (box.umax - box.umin) / 1000;
    }
    if (!face->IsVClosed()) {
        box.vmin += (box.vmax - box.vmin) / 1000;
        box.vmax -= (box.vmax - box.vmin) / 1000;
    }
    if (draw_u && n_u > 0) {
        // Dividing by n_u + 1 keeps the lines off the box ends: a box from 0 to 12 with three
        // lines gives 3, 6 and 9.
        const double step = (box.umax - box.umin) / (n_u + 1);
        for (int i = 1; i <= n_u; ++i) hatcher.AddXLine(box.umin + i * step);
    }
    if (draw_v && n_v > 0) {
        const double step = (box.vmax - box.vmin) / (n_v + 1);
        for (int i = 1; i <= n_v; ++i) hatcher.AddYLine(box.vmin + i * step);
    }
    // Trimming cuts only lines already in the hatcher, so it has to follow the AddXLine and
    // AddYLine calls.
    for (int i = 1; i + 1 <= segments.Length(); i += 2) hatcher.Trim(segments(i), segments(i + 1));

    Adaptor3d_IsoCurve iso(face);
    const GeomAbs_SurfaceType type = face->GetType();
    // Stays null for other surface kinds, which sends the loop below to the generic iso adaptor.
    Handle(Geom_Surface) exact;
    if (type == GeomAbs_BezierSurface) exact = face->Bezier();
    if (type == GeomAbs_BSplineSurface) exact = face->BSpline();
    for (int i = 1; i <= hatcher.NbLines(); ++i) {
        const double c = hatcher.Coordinate(i);
        // An X line holds U fixed, so its interval runs along V; for a Y line it is the other way
        // round.
        const bool x_line = hatcher.IsXLine(i);
        for (int j = 1; j <= hatcher.NbIntervals(i); ++j) {
            double b1 = hatcher.Start(i, j), b2 = hatcher.End(i, j);
            Polyline line;
            if (!exact.IsNull()) {
                GeomAdaptor_Curve curve(x_line ? exact->UIso(c) : exact->VIso(c));
                curve_limits_find(curve, limit, &b1, &b2);
                // Drops empty and inverted intervals before they reach the sampler.
                if (b2 - b1 <= 1e-7) continue;
                isoline_points(curve, deflection, angular, b1, b2, &line);
            } else {
                iso.Load(x_line ? GeomAbs_IsoU : GeomAbs_IsoV, c, b1, b2);
                curve_limits_find(iso, limit, &b1, &b2);
                if (b2 - b1 <= 1e-7) continue;
                isoline_points(iso, deflection, angular, b1, b2, &line);
            }
            out->push_back(std::move(line));
        }
    }
}
