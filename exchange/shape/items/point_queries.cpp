// Points and directions on placed edges and faces.
#include "exchange/shape/items/point_queries.h"

#include <cstdlib>
#include <cstring>

#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomLProp_CLProps.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include "exchange/shape/point_checks.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/messages/output.h"
#include "model/api/api_draw.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

void put(const gp_XYZ &v, double out[3]) {
    out[0] = v.X();
    out[1] = v.Y();
    out[2] = v.Z();
}


// The placed copy of the edge's curve (trimmed to the edge's range when
// asked); null when the id is no edge of the active list.
Handle(Geom_Curve) placed_curve(int edge_id, const ShapePlacement &p, bool trimmed, double *first = nullptr,
                                double *last = nullptr) {
    const TopoDS_Shape *shape = shape_registry_lookup(edge_id);
    if (!shape || shape->ShapeType() != TopAbs_EDGE) return nullptr;
    double f = 0, l = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(*shape), f, l);
    if (curve.IsNull()) return nullptr;
    Handle(Geom_Curve) copy = Handle(Geom_Curve)::DownCast(curve->Copy());
    if (trimmed) copy = new Geom_TrimmedCurve(copy, f, l, Standard_True);
    copy->Transform(placement_trsf(p));
    if (first) *first = f;
    if (last) *last = l;
    return copy;
}

Handle(Geom_Surface) placed_surface(int face_id, const ShapePlacement &p) {
    const TopoDS_Shape *shape = shape_registry_lookup(face_id);
    if (!shape || shape->ShapeType() != TopAbs_FACE) return nullptr;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(*shape));
    if (surface.IsNull()) return nullptr;
    Handle(Geom_Surface) copy = Handle(Geom_Surface)::DownCast(surface->Copy());
    copy->Transform(placement_trsf(p));
    return copy;
}

ShapePlacement placement_of(int tf, const double t[3], int af, const double axes[9], const double s[3]) {
    ShapePlacement p;
    p.translation_present = tf;
    p.axes_present = af;
    if (t) std::memcpy(p.translation, t, sizeof p.translation);
    if (axes) std::memcpy(p.axes, axes, sizeof p.axes);
    if (s) std::memcpy(p.scale, s, sizeof p.scale);
    return p;
}

// The placed item of the first member of PARTITION when it has that type.
const ItemRecord *partition_item(int type, ShapePlacement *placement) {
    const ItemRecord *item = partition_first_item();
    if (!item || std::abs(item->type) != type || !item_shape_placement(item, placement)) return nullptr;
    return item;
}

}  // namespace

int curve_frame_at_point(int edge_id, const ShapePlacement &p, const double point[3], double *first, double *last,
                         double *u, double tangent[3], double normal[3], double foot[3]) {
    try {
        double f = 0, l = 0;
        Handle(Geom_Curve) curve = placed_curve(edge_id, p, false, &f, &l);
        if (curve.IsNull()) return 0;
        GeomAPI_ProjectPointOnCurve projection(pnt(point), curve);
        if (projection.NbPoints() < 1) return 0;
        const double at = projection.LowerDistanceParameter();
        GeomLProp_CLProps props(curve, at, 2, 1e-7);
        if (!props.IsTangentDefined()) return 0;
        gp_Dir direction;
        props.Tangent(direction);
        put(direction.XYZ(), tangent);
        gp_Dir across;
        try {
            props.Normal(across);
            put(across.XYZ(), normal);
        } catch (const Standard_Failure &) {
            normal[0] = normal[1] = normal[2] = 0;  // a straight curve has none
        }
        if (foot) put(curve->Value(at).XYZ(), foot);
        *first = f;
        *last = l;
        *u = at;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int curve_nearest_point(int edge_id, const ShapePlacement &p, const double point[3], double nearest[3]) {
    try {
        Handle(Geom_Curve) curve = placed_curve(edge_id, p, false);
        if (curve.IsNull()) return 0;
        GeomAPI_ProjectPointOnCurve projection(pnt(point), curve);
        if (projection.NbPoints() < 1) return 0;
        put(projection.NearestPoint().XYZ(), nearest);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int curve_mid_point(int edge_id, const ShapePlacement &p, double out[3]) {
    try {
        Handle(Geom_Curve) curve = placed_curve(edge_id, p, true);
        if (curve.IsNull()) return 0;
        GeomAdaptor_Curve adaptor(curve);
        const double length = GCPnts_AbscissaPoint::Length(adaptor);
        GCPnts_AbscissaPoint at(adaptor, length * 0.5, adaptor.FirstParameter());
        if (!at.IsDone()) return 0;
        put(curve->Value(at.Parameter()).XYZ(), out);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int curve_point_at_length(int edge_id, const ShapePlacement &p, double distance, double out[3]) {
    try {
        Handle(Geom_Curve) curve = placed_curve(edge_id, p, true);
        if (curve.IsNull()) return 0;
        GeomAdaptor_Curve adaptor(curve);
        GCPnts_AbscissaPoint probe(adaptor, 1.0, adaptor.FirstParameter());
        if (probe.IsDone() && distance > GCPnts_AbscissaPoint::Length(adaptor)) return 0;
        GCPnts_AbscissaPoint at(adaptor, distance, adaptor.FirstParameter());
        if (!at.IsDone()) return 0;
        put(curve->Value(at.Parameter()).XYZ(), out);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int surface_frame_at_point(int face_id, const ShapePlacement &p, const double point[3], double *u, double *v,
                           double tangent_u[3], double tangent_v[3], double normal[3], double foot[3]) {
    try {
        Handle(Geom_Surface) surface = placed_surface(face_id, p);
        if (surface.IsNull()) return 0;
        GeomAPI_ProjectPointOnSurf projection(pnt(point), surface);
        if (projection.NbPoints() < 1) return 0;
        double pu = 0, pv = 0;
        projection.LowerDistanceParameters(pu, pv);
        GeomLProp_SLProps props(surface, pu, pv, 2, 1e-7);
        if (!props.IsTangentUDefined() || !props.IsTangentVDefined() || !props.IsNormalDefined()) return 0;
        gp_Dir d;
        props.TangentU(d);
        put(d.XYZ(), tangent_u);
        props.TangentV(d);
        put(d.XYZ(), tangent_v);
        put(props.Normal().XYZ(), normal);
        if (foot) put(surface->Value(pu, pv).XYZ(), foot);
        *u = pu;
        *v = pv;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int surface_point_at_uv(int face_id, const ShapePlacement &p, double u, double v, double out[3]) {
    try {
        Handle(Geom_Surface) surface = placed_surface(face_id, p);
        if (surface.IsNull()) return 0;
        put(surface->Value(u, v).XYZ(), out);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

extern "C" {

int sal_item_derivatives(const ItemRecord *item, const double point[3], int *kind, double (*points)[3],
                         int capacity, int *count) {
    *count = 0;
    if (!item) {
        vel_printf("Incorrect ID for the item \n");
        return 0;
    }
    ShapePlacement placement;
    const int type = std::abs(item->type);
    if ((type != kShapeCurve && type != kShapeSurface) || !item_shape_placement(item, &placement)) return 0;
    double out[4][3];
    int made = 0;
    if (type == kShapeCurve) {
        double first = 0, last = 0, u = 0;
        if (!curve_frame_at_point(item_shape_id(item), placement, point, &first, &last, &u, out[1], out[2], out[0]))
            return 0;
        *kind = 2;
        made = 3;
    } else {
        double u = 0, v = 0;
        if (!surface_frame_at_point(item_shape_id(item), placement, point, &u, &v, out[1], out[2], out[3], out[0]))
            return 0;
        *kind = 3;
        made = 4;
    }
    if (made > capacity) made = capacity;
    for (int k = 0; k < made; ++k) std::memcpy(points[k], out[k], sizeof out[k]);
    *count = made;
    return 1;
}

int partition_curve_point(double distance, double point[3]) {
    ShapePlacement placement;
    const ItemRecord *item = partition_item(kShapeCurve, &placement);
    return item && curve_point_at_length(item_shape_id(item), placement, distance, point);
}

int partition_surface_point(double u, double v, double point[3]) {
    ShapePlacement placement;
    const ItemRecord *item = partition_item(kShapeSurface, &placement);
    return item && surface_point_at_uv(item_shape_id(item), placement, u, v, point);
}

int partition_derivatives(const double at[3], double (*points)[3], int capacity, int *count) {
    *count = 0;
    const ItemRecord *item = partition_first_item();
    if (!item) return 0;
    int kind = 0;
    return sal_item_derivatives(item, at, &kind, points, capacity, count);
}

int SAL_GetCurveFrame(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                      const double point[3], double *first, double *last, double *u, double tangent[3],
                      double normal[3]) {
    return curve_frame_at_point(edge_id, placement_of(tf, t, af, axes, s), point, first, last, u, tangent, normal,
                                nullptr);
}

int SAL_GetCurveMidPoint(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                         double out[3]) {
    return curve_mid_point(edge_id, placement_of(tf, t, af, axes, s), out);
}

int SAL_GetCurveNearestPoint(int edge_id, int tf, const double t[3], int af, const double axes[9],
                             const double s[3], const double point[3], double out[3]) {
    return curve_nearest_point(edge_id, placement_of(tf, t, af, axes, s), point, out);
}

int SAL_GetCurvePointAtLength(int edge_id, int tf, const double t[3], int af, const double axes[9],
                              const double s[3], double distance, double out[3]) {
    return curve_point_at_length(edge_id, placement_of(tf, t, af, axes, s), distance, out);
}

int SAL_GetSurfaceFrame(int face_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                        const double point[3], double params[6], double tangent_u[3], double tangent_v[3],
                        double normal[3]) {
    double u = 0, v = 0;
    if (!surface_frame_at_point(face_id, placement_of(tf, t, af, axes, s), point, &u, &v, tangent_u, tangent_v,
                                normal, nullptr))
        return 0;
    // The face's own bounds are not reported: the four bound outs are 0.
    const double values[6] = {0, 0, u, 0, 0, v};
    std::memcpy(params, values, sizeof values);
    return 1;
}

int SAL_GetSurfacePointAtUV(int face_id, int tf, const double t[3], int af, const double axes[9],
                            const double s[3], double u, double v, double out[3]) {
    return surface_point_at_uv(face_id, placement_of(tf, t, af, axes, s), u, v, out);
}

}  // extern "C"
