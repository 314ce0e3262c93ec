// B-spline and Bezier edges from control data.
#include "exchange/shape/items/curve_builders.h"

#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_state.h"
#include "kernel/messages/output.h"

namespace {

// Turns plain arrays of control data into B-spline and Bezier edges, and through the SAL_ calls
// into curve items. The edge makers copy the data into Open CASCADE's arrays, which count from 1,
// build the curve and pass it to one shared helper that wraps it in an edge and registers it. The
// SAL_ calls then give the new edge's id to SAL_AddCurve. Beyond a few checks on counts and null
// arrays, the data is judged by the Open CASCADE constructors, whose exceptions become a result of
// 0.
TColgp_Array1OfPnt pole_array(int count, const double *poles) {
    TColgp_Array1OfPnt array(1, count);
    for (int k = 0; k < count; ++k) array.SetValue(k + 1, gp_Pnt(poles[3 * k], poles[3 * k + 1], poles[3 * k + 2]));
    return array;
}

// Equal weights cancel out of a rational curve, so 2, 2, 2 needs no weights while 1, 0.5, 1 does.
// The comparison is exact, and a null array counts as equal.
bool weights_differ(int count, const double *weights) {
    if (!weights) return false;
    for (int k = 1; k < count; ++k)
        if (weights[k] != weights[0]) return true;
    return false;
}

// The edge gets only its 3D curve, at the identity location, and no vertices. The id is written
// only after a successful registration and may be null.
int register_curve_edge(const Handle(Geom_Curve) &curve, int *id) {
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, curve, TopLoc_Location(), shape_parameters().precision);
    const int made = register_target_shape(edge);
    if (made <= 0) return 0;
    if (id) *id = made;
    return 1;
}

}  // namespace

extern "C" {

int bspline_curve_edge_make(int degree, int periodic, int count, const double *poles, int knot_count,
                            const double *knots, const double *weights, const int *multiplicities, int *id) {
    // Counts that cannot even size the arrays are refused like the data
    // Open CASCADE refuses.
    if (count < 2 || knot_count < 2 || !poles || !knots || !multiplicities) {
        vel_printf(">Error. Invalid PARAMETER specification. \n");
        return 0;
    }
    Handle(Geom_BSplineCurve) curve;
    try {
        const TColgp_Array1OfPnt p = pole_array(count, poles);
        TColStd_Array1OfReal k(1, knot_count);
        TColStd_Array1OfInteger m(1, knot_count);
        // The knots are distinct values, each with its multiplicity. For a non-periodic curve the
        // multiplicities must add up to count + degree + 1: a cubic of 4 poles with knots 0 and 1
        // needs 4 and 4, a sum of 8.
        for (int i = 0; i < knot_count; ++i) {
            k.SetValue(i + 1, knots[i]);
            m.SetValue(i + 1, multiplicities[i]);
        }
        if (weights_differ(count, weights)) {
            TColStd_Array1OfReal w(1, count);
            for (int i = 0; i < count; ++i) w.SetValue(i + 1, weights[i]);
            curve = new Geom_BSplineCurve(p, w, k, m, degree, periodic == 1);
        } else {
            curve = new Geom_BSplineCurve(p, k, m, degree, periodic == 1);
        }
    } catch (const Standard_Failure &) {
        vel_printf(">Error. Invalid PARAMETER specification. \n");
        return 0;
    }
    // A failure from here on concerns the registration and not the control data, so it returns 0
    // without the PARAMETER line.
    try {
        return register_curve_edge(curve, id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int bezier_curve_edge_make(int count, const double *poles, int rational, const double *weights, int *id) {
    if (count < 2 || !poles) return 0;
    try {
        const TColgp_Array1OfPnt p = pole_array(count, poles);
        Handle(Geom_BezierCurve) curve;
        if (rational && weights) {
            // The inner handler keeps refused weights from ending the call. If the poles
            // themselves are the cause, the non-rational attempt below fails too and the outer
            // handler returns 0.
            try {
                TColStd_Array1OfReal w(1, count);
                for (int i = 0; i < count; ++i) w.SetValue(i + 1, weights[i]);
                curve = new Geom_BezierCurve(p, w);
            } catch (const Standard_Failure &) {
                vel_printf(">Error. Invalid WEIGHT specification. Try creating non-rational Bezier ...\n");
                curve.Nullify();
            }
        }
        // Reached with a null curve in three cases: the switch is off, the weights are missing, or
        // they were refused. The degree is count - 1, so 4 poles give a cubic.
        if (curve.IsNull()) curve = new Geom_BezierCurve(p);
        return register_curve_edge(curve, id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int SAL_MakeBSplineCurve(int degree, int periodic, int count, const double *poles, int knot_count,
                         const double *knots, const double *weights, const int *multiplicities, int *item_id) {
    if (item_id) *item_id = 0;
    shape_layer_start();
    int id = 0;
    if (!bspline_curve_edge_make(degree, periodic, count, poles, knot_count, knots, weights, multiplicities, &id))
        return 0;
    return SAL_AddCurve(id, item_id);
}

int SAL_MakeBezierCurve(int count, const double *poles, int rational, const double *weights, int *item_id) {
    if (item_id) *item_id = 0;
    shape_layer_start();
    int id = 0;
    if (!bezier_curve_edge_make(count, poles, rational, weights, &id)) return 0;
    return SAL_AddCurve(id, item_id);
}

}  // extern "C"
