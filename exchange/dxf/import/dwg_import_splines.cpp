// Splines: the drawing's B-spline (its degree, knots and weights) or, when
// it gives only fit points, the curve interpolated through them, evaluated
// by Open CASCADE and added as vector series.
#include <Geom_BSplineCurve.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"

namespace {

using kit::GroupValue;
using kit::Point3;

// The points of one x code (10 or 11) with their y and z codes after it.
std::vector<Point3> points_of(const std::vector<GroupValue> &values, int code) {
    std::vector<Point3> points;
    // Relies on the order of the groups: an x value opens a point, and y and z go to the latest
    // one. Those that come before the first x are passed over.
    for (const GroupValue &g : values) {
        if (g.code == code) points.push_back(Point3{g.real, 0, 0});
        else if (g.code == code + 10 && !points.empty()) points.back().y = g.real;
        else if (g.code == code + 20 && !points.empty()) points.back().z = g.real;
    }
    return points;
}

// Collects the repeated values of one code in their order, used for knots and weights. Values read
// as integers are widened to doubles.
std::vector<double> reals_of(const std::vector<GroupValue> &values, int code) {
    std::vector<double> out;
    for (const GroupValue &g : values)
        if (g.code == code) out.push_back(g.kind == GroupValue::kReal ? g.real : double(g.integer));
    return out;
}

Handle(Geom_BSplineCurve) control_curve(int degree, const std::vector<Point3> &poles, const std::vector<double> &flat,
                                        const std::vector<double> &weights) {
    // A B-spline needs as many knots as poles plus degree plus 1: a cubic with 4 poles has 8. A
    // null result lets dwg_spline_add try the fit points.
    if (degree < 1 || poles.size() < size_t(degree) + 1 || flat.size() != poles.size() + size_t(degree) + 1)
        return nullptr;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    for (double k : flat) {
        // Knots must not decrease; a list that does is refused here.
        if (!knots.empty() && k < knots.back()) return nullptr;
        // Open CASCADE wants distinct knots with their multiplicities, while the drawing repeats
        // them. 0,0,0,0,1,1,1,1 becomes the knots 0 and 1, each with multiplicity 4. The tolerance
        // grows with knots larger than 1.
        if (!knots.empty() && k - knots.back() <= 1e-12 * std::max(1.0, std::fabs(k))) ++multiplicities.back();
        else knots.push_back(k), multiplicities.push_back(1);
    }
    // The Open CASCADE arrays are indexed from 1 here, hence the k + 1 in the loops.
    TColgp_Array1OfPnt p(1, int(poles.size()));
    for (size_t k = 0; k < poles.size(); ++k) p.SetValue(int(k) + 1, gp_Pnt(poles[k].x, poles[k].y, poles[k].z));
    TColStd_Array1OfReal kn(1, int(knots.size()));
    TColStd_Array1OfInteger m(1, int(knots.size()));
    for (size_t k = 0; k < knots.size(); ++k) kn.SetValue(int(k) + 1, knots[k]), m.SetValue(int(k) + 1, multiplicities[k]);
    // Equal weights cancel out, so they give a plain curve. A list that does not match the poles
    // in number is left unused.
    const bool rational = weights.size() == poles.size() &&
                          std::any_of(weights.begin(), weights.end(), [&](double w) { return std::fabs(w - weights[0]) > 1e-12; });
    if (rational) {
        // Written as a negation so that a weight that is not a number is refused as well as zero
        // and negative ones.
        if (std::any_of(weights.begin(), weights.end(), [](double w) { return !(w > 0); })) return nullptr;
        TColStd_Array1OfReal w(1, int(weights.size()));
        for (size_t k = 0; k < weights.size(); ++k) w.SetValue(int(k) + 1, weights[k]);
        return new Geom_BSplineCurve(p, w, kn, m, degree);
    }
    return new Geom_BSplineCurve(p, kn, m, degree);
}

Handle(Geom_BSplineCurve) fit_curve(const std::vector<Point3> &fit) {
    std::vector<Point3> points;
    // Interpolation needs successive points to differ, so a point that repeats the one before it
    // is dropped. Fewer than two left make no curve.
    for (const Point3 &q : fit)
        if (points.empty() || std::fabs(q.x - points.back().x) + std::fabs(q.y - points.back().y) +
                                      std::fabs(q.z - points.back().z) > 1e-9)
            points.push_back(q);
    if (points.size() < 2) return nullptr;
    Handle(TColgp_HArray1OfPnt) p = new TColgp_HArray1OfPnt(1, int(points.size()));
    for (size_t k = 0; k < points.size(); ++k) p->SetValue(int(k) + 1, gp_Pnt(points[k].x, points[k].y, points[k].z));
    // The curve is interpolated as non-periodic, with 1e-9 as the tolerance.
    GeomAPI_Interpolate interpolate(p, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone()) return nullptr;
    return interpolate.Curve();
}

}  // namespace

void dwg_spline_add(const std::vector<GroupValue> &values) {
    const int degree = static_cast<int>(kit::group_int(values, 71, 3));
    const std::vector<Point3> poles = points_of(values, 10), fit = points_of(values, 11);
    Handle(Geom_BSplineCurve) curve;
    try {
        curve = control_curve(degree, poles, reals_of(values, 40), reals_of(values, 41));
        // The fit points are a fallback, used when the control data gave no curve.
        if (curve.IsNull() && !fit.empty()) curve = fit_curve(fit);
    } catch (const Standard_Failure &) {
        // A failure inside Open CASCADE ends as a null curve, so the caller meets a single kind of
        // error, the KitError below.
        curve.Nullify();
    }
    if (curve.IsNull()) throw kit::KitError("The spline's data make no curve");
    // SPLINES_APPROXIMATION points on every span of the curve.
    const int per_span = std::min(std::max(2, dwg_import_state().splines_approximation), 1000);
    const double first = curve->FirstParameter(), last = curve->LastParameter();
    std::vector<double> breaks;
    for (int k = 1; k <= curve->NbKnots(); ++k) {
        const double u = curve->Knot(k);
        // The strict comparison leaves out the end knots, added separately below, and knots
        // outside the curve's parameter range.
        if (u > first && u < last) breaks.push_back(u);
    }
    breaks.insert(breaks.begin(), first);
    breaks.push_back(last);
    // Together with the limit per span this bounds the result to about four million points.
    if (breaks.size() > 4000) throw kit::KitError("The spline has too many spans");
    std::vector<Point3> points;
    // Neighbouring spans share a break, so spans after the first start at k = 1. Two spans of 4
    // pieces give 5 + 4 = 9 points with none doubled.
    for (size_t s = 0; s + 1 < breaks.size(); ++s)
        for (int k = s == 0 ? 0 : 1; k <= per_span; ++k) {
            const gp_Pnt q = curve->Value(breaks[s] + (breaks[s + 1] - breaks[s]) * k / per_span);
            points.push_back(Point3{q.X(), q.Y(), q.Z()});
        }
    // The points already follow the curve, so the pieces are straight and the polyline is left
    // open.
    dwg_polyline_pieces(points, std::vector<double>(points.size(), 0), false);
}
