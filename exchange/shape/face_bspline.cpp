// Face surfaces as B-spline data.
#include "exchange/shape/face_bspline.h"

#include <cstring>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Convert_CylinderToBSplineSurface.hxx>
#include <GeomConvert.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/messages/output.h"

namespace {

// Open CASCADE stands for an unbounded parameter with plus or minus 2e100, so a limit of 1e100
// catches it without an exact comparison. One open end is enough: a half-infinite range counts as
// infinite.
bool infinite(double first, double last) { return first <= -1e100 || last >= 1e100; }

// The converter only offers its result value by value and is not itself a surface, so poles,
// weights, knots and multiplicities are copied into arrays first. All of them count from 1.
Handle(Geom_BSplineSurface) from_elementary(const Convert_ElementarySurfaceToBSplineSurface &c) {
    const int nu = c.NbUPoles(), nv = c.NbVPoles();
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    TColStd_Array2OfReal weights(1, nu, 1, nv);
    for (int i = 1; i <= nu; ++i)
        for (int j = 1; j <= nv; ++j) {
            poles.SetValue(i, j, c.Pole(i, j));
            weights.SetValue(i, j, c.Weight(i, j));
        }
    // The knots are the distinct values, each with its multiplicity in a parallel array. The two
    // arrays of a direction must have the same length or the surface constructor throws.
    TColStd_Array1OfReal uk(1, c.NbUKnots()), vk(1, c.NbVKnots());
    TColStd_Array1OfInteger um(1, c.NbUKnots()), vm(1, c.NbVKnots());
    for (int i = 1; i <= c.NbUKnots(); ++i) {
        uk.SetValue(i, c.UKnot(i));
        um.SetValue(i, c.UMultiplicity(i));
    }
    for (int i = 1; i <= c.NbVKnots(); ++i) {
        vk.SetValue(i, c.VKnot(i));
        vm.SetValue(i, c.VMultiplicity(i));
    }
    return new Geom_BSplineSurface(poles, weights, uk, vk, um, vm, c.UDegree(), c.VDegree(), c.IsUPeriodic(),
                                   c.IsVPeriodic());
}

// The bilinear patch of a trimmed plane's corners.
Handle(Geom_BSplineSurface) from_plane(const Handle(Geom_Surface) &trimmed) {
    double u1, u2, v1, v2;
    trimmed->Bounds(u1, u2, v1, v2);
    // The first index runs along u and the second along v. Swapping them would exchange the
    // corners (u1, v2) and (u2, v1) and turn the patch over.
    TColgp_Array2OfPnt poles(1, 2, 1, 2);
    poles.SetValue(1, 1, trimmed->Value(u1, v1));
    poles.SetValue(1, 2, trimmed->Value(u1, v2));
    poles.SetValue(2, 1, trimmed->Value(u2, v1));
    poles.SetValue(2, 2, trimmed->Value(u2, v2));
    TColStd_Array1OfReal uk(1, 2), vk(1, 2);
    TColStd_Array1OfInteger m(1, 2);
    // Using the trim bounds as knots keeps the plane's parameters: a pair (u, v) gives the same
    // point on the patch as on the plane.
    uk.SetValue(1, u1);
    uk.SetValue(2, u2);
    vk.SetValue(1, v1);
    vk.SetValue(2, v2);
    // At degree 1 a multiplicity of 2 at both ends makes the patch reach its corner poles. The
    // count fits too: 2 poles + degree 1 + 1 = 4 knots, which is 2 distinct knots taken twice. One
    // array serves both directions.
    m.Init(2);
    return new Geom_BSplineSurface(poles, uk, vk, m, m, 1, 1);
}

// The converted surface of the (placed) copy; the face's own bounds are
// used where the surface is unbounded.
Handle(Geom_BSplineSurface) convert(const TopoDS_Face &face, const Handle(Geom_Surface) &own,
                                    const Handle(Geom_Surface) &copy) {
    double u1, u2, v1, v2;
    copy->Bounds(u1, u2, v1, v2);
    // A surface with finite bounds, such as a sphere, is converted whole, not cut to the face's
    // extent.
    if (!infinite(u1, u2) && !infinite(v1, v2)) return GeomConvert::SurfaceToBSplineSurface(copy);
    // The bounds now come from the face's edges, which limit a plane or cylinder that has no end
    // of its own.
    BRepTools::UVBounds(face, u1, u2, v1, v2);
    if (infinite(u1, u2) || infinite(v1, v2)) {
        vel_printf(">> Domain error also in BRepTools::UVBounds !!!!\n");
        // Nothing finite is left to trim with. This conversion may throw, and neither this
        // function nor face_bspline_surface catches it; their callers in this file do.
        return GeomConvert::SurfaceToBSplineSurface(copy);
    }
    if (Handle(Geom_CylindricalSurface) cylinder = Handle(Geom_CylindricalSurface)::DownCast(copy)) {
        Convert_CylinderToBSplineSurface c(cylinder->Cylinder(), u1, u2, v1, v2);
        return from_elementary(c);
    }
    if (Handle(Geom_Plane)::DownCast(own)) {
        // The plane is trimmed in its own parameters: the face's bounds are
        // those of its unplaced surface.
        return from_plane(new Geom_RectangularTrimmedSurface(copy, u1, u2, v1, v2));
    }
    // The other unbounded kinds, a cone for example, are cut to the face's bounds first, because
    // an infinite surface has no B-spline form.
    return GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(copy, u1, u2, v1, v2));
}

// The face that the prepare functions leave for face_bspline_data, which takes no id. There is one
// for the whole process, so a second prepare call replaces the first one's face.
struct CurrentFace {
    TopoDS_Face face;
    Handle(Geom_Surface) surface;
};
CurrentFace &current_face() {
    static CurrentFace c;
    return c;
}

// Only the first face met counts; a shape with several is treated as that one. Without a face the
// output is left as it was.
bool first_face(const TopoDS_Shape &shape, TopoDS_Face *face) {
    TopExp_Explorer f(shape, TopAbs_FACE);
    if (!f.More()) return false;
    *face = TopoDS::Face(f.Current());
    return true;
}

}  // namespace

// The result is a new surface that the caller may change freely. It is null when the face has no
// surface, and Open CASCADE's exceptions pass through to the caller.
Handle(Geom_BSplineSurface) face_bspline_surface(const TopoDS_Face &face, const ShapePlacement &placement) {
    Handle(Geom_Surface) own = BRep_Tool::Surface(face);
    if (own.IsNull()) return nullptr;
    if (Handle(Geom_BSplineSurface) b = Handle(Geom_BSplineSurface)::DownCast(own))
        return Handle(Geom_BSplineSurface)::DownCast(b->Copy());
    // BRep_Tool::Surface can hand out the very surface the shape holds, so the transformation is
    // applied to a copy; otherwise it would move the model's own geometry.
    Handle(Geom_Surface) copy = Handle(Geom_Surface)::DownCast(own->Copy());
    copy->Transform(placement_trsf(placement));
    return convert(face, own, copy);
}

int face_bspline_header(int face_id, const ShapePlacement &placement, FaceBsplineHeader *h) {
    // Open CASCADE's failures become the answer 0. The tests that return 0 all stand before the
    // first write to the header.
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(face_id);
        TopoDS_Face face;
        if (!shape || !first_face(*shape, &face)) return 0;
        Handle(Geom_Surface) own = BRep_Tool::Surface(face);
        if (own.IsNull()) return 0;
        Handle(Geom_BSplineSurface) b = face_bspline_surface(face, placement);
        if (b.IsNull()) return 0;
        h->u_periodic = b->IsUPeriodic();
        h->v_periodic = b->IsVPeriodic();
        h->u_rational = b->IsURational();
        h->v_rational = b->IsVRational();
        h->u_poles = b->NbUPoles();
        h->v_poles = b->NbVPoles();
        h->u_knots = b->NbUKnots();
        h->v_knots = b->NbVKnots();
        h->u_degree = b->UDegree();
        h->v_degree = b->VDegree();
        // The bounds are those of the surface before conversion: a plane's
        // are infinite.
        own->Bounds(h->u_first, h->u_last, h->v_first, h->v_last);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

extern "C" {

int surface_description_values(int shape_id, int code, double values[14], int *count) {
    FaceBsplineHeader h;
    // The code is tested first, so another code costs no conversion. On 0 neither values nor count
    // is written.
    if (code != 38 || !face_bspline_header(shape_id, ShapePlacement(), &h)) return 0;
    // The order is fixed, since callers get bare numbers. A face on an unbounded plane gives 0 0 0
    // 0 for the flags, 2 2 poles, 2 2 knots, degrees 1 1 and then four infinite bounds.
    const double v[14] = {double(h.u_periodic), double(h.v_periodic), double(h.u_rational), double(h.v_rational),
                          double(h.u_poles),    double(h.v_poles),    double(h.u_knots),    double(h.v_knots),
                          double(h.u_degree),   double(h.v_degree),   h.u_first,            h.u_last,
                          h.v_first,            h.v_last};
    std::memcpy(values, v, sizeof v);
    *count = 14;
    return 1;
}

// The answer is 0 only for an unknown id. A shape without a face still gives 1, and the current
// face then stays what it was.
int face_surface_prepare(int face_id) {
    const TopoDS_Shape *shape = shape_registry_lookup(face_id);
    if (!shape) return 0;
    CurrentFace &c = current_face();
    TopoDS_Face face;
    if (!first_face(*shape, &face)) return 1;
    // The face is stored before the uv option is looked at, because face_bspline_data needs it in
    // either case.
    c.face = face;
    if (!shape_parameters().uv_recalculate) return 1;
    try {
        face_uv_box_from_edges();
        c.surface = BRep_Tool::Surface(face);
        face_uv_box().analysis = new ShapeAnalysis_Surface(c.surface);
    } catch (const Standard_Failure &) {
        // Without the analysis face_bspline_data leaves the poles where they are, so a failure
        // here costs only the correction and the answer is still 1.
        face_uv_box().analysis.Nullify();
    }
    return 1;
}

int face_bspline_prepare(int face_id) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(face_id);
        TopoDS_Face face;
        if (!shape || !first_face(*shape, &face)) return 0;
        // No conversion takes place here: a plane or cylinder fails the cast and gives 0, where
        // face_surface_prepare would accept it. The shared state is changed only after this test.
        Handle(Geom_BSplineSurface) b = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(face));
        if (b.IsNull()) return 0;
        FaceUvBox &box = face_uv_box();
        // The box receives the full range of the surface, in the order u first, u last, v first, v
        // last; the clamping in face_bspline_data relies on that order.
        b->Bounds(box.box[0], box.box[1], box.box[2], box.box[3]);
        CurrentFace &c = current_face();
        c.face = face;
        c.surface = b;
        box.analysis = new ShapeAnalysis_Surface(b);
        ShapeSelection &walk = shape_selection();
        // The edge walk starts again at this face, and the edges met on an earlier one are
        // forgotten with it.
        walk.edge_walk.Init(face, TopAbs_EDGE);
        walk.edges_met.Clear();
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int face_bspline_data(int mode, double *u_knots, double *v_knots, int *u_knot_count, int *v_knot_count,
                      int *u_degree, int *v_degree, int *u_pole_count, int *v_pole_count, double *poles) {
    try {
        CurrentFace &c = current_face();
        // One of the prepare functions must have stored a face before this call.
        if (c.face.IsNull()) return 0;
        Handle(Geom_BSplineSurface) b = face_bspline_surface(c.face, ShapePlacement());
        if (b.IsNull()) return 0;
        const int nu = b->NbUPoles(), nv = b->NbVPoles();
        // The room is counted in poles, while the output takes three doubles for each. Mode 2 is
        // refused by the same test, so a count it returns is one that the full call accepts as
        // well.
        if (long(nu) * long(nv) > kFacePoleRoom) {
            vel_printf("Skipping: too many control points ... \n");
            return 0;
        }
        // Mode 2 writes the two pole counts and nothing else.
        if (mode == 2) {
            *u_pole_count = nu;
            *v_pole_count = nv;
            return 1;
        }
        // Both vectors are counted before either is written.
        int ku = 0, kv = 0;
        for (int i = 1; i <= b->NbUKnots(); ++i) ku += b->UMultiplicity(i);
        for (int i = 1; i <= b->NbVKnots(); ++i) kv += b->VMultiplicity(i);
        // Testing here keeps the loops below within the caller's arrays and leaves the outputs
        // unwritten on a refusal.
        if (ku > kFaceKnotRoom || kv > kFaceKnotRoom) {
            vel_printf(">> Skipping: too many knots .... \n");
            return 0;
        }
        *u_degree = b->UDegree();
        *v_degree = b->VDegree();
        int n = 0;
        // Each knot is written as often as its multiplicity. Knots 0 and 10, both of multiplicity
        // 2, become 0 0 10 10 with a count of 4.
        for (int i = 1; i <= b->NbUKnots(); ++i)
            for (int m = 0; m < b->UMultiplicity(i); ++m) u_knots[n++] = b->UKnot(i);
        *u_knot_count = n;
        n = 0;
        for (int i = 1; i <= b->NbVKnots(); ++i)
            for (int m = 0; m < b->VMultiplicity(i); ++m) v_knots[n++] = b->VKnot(i);
        *v_knot_count = n;
        const FaceUvBox &box = face_uv_box();
        const bool pull = shape_parameters().uv_recalculate && !box.analysis.IsNull();
        const double tolerance = shape_parameters().precision;
        int k = 0;
        // The v index runs fastest, so pole (i, j) starts at 3 * ((i - 1) * nv + j - 1). With 4
        // poles along v, pole (2, 1) starts at 12. Weights are not written.
        for (int i = 1; i <= nu; ++i)
            for (int j = 1; j <= nv; ++j) {
                gp_Pnt p = b->Pole(i, j);
                if (pull) {
                    // The pole is projected to the surface's parameters; poles usually lie off the
                    // surface, so this is the nearest point's position.
                    const gp_Pnt2d uv = box.analysis->ValueOfUV(p, tolerance);
                    double s = uv.X(), t = uv.Y();
                    bool clamped = false;
                    if (s < box.box[0]) s = box.box[0], clamped = true;
                    if (s > box.box[1]) s = box.box[1], clamped = true;
                    if (t < box.box[2]) t = box.box[2], clamped = true;
                    if (t > box.box[3]) t = box.box[3], clamped = true;
                    // Only a pole whose projection falls outside the box is replaced, by the
                    // surface point at the box's limit. With u from 0 to 10, a projection at 12
                    // takes the point at u = 10; poles inside keep their place.
                    if (clamped) p = b->Value(s, t);
                }
                poles[k++] = p.X();
                poles[k++] = p.Y();
                poles[k++] = p.Z();
            }
        *u_pole_count = nu;
        *v_pole_count = nv;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// This works from the id alone and neither reads nor changes the current face. The poles come in
// the same order as from face_bspline_data, but without the correction to the uv box.
int face_control_net(int shape_id, int *u, int *v, std::vector<double> *points) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        TopoDS_Face face;
        if (!shape || !first_face(*shape, &face)) return 0;
        Handle(Geom_BSplineSurface) b = face_bspline_surface(face, ShapePlacement());
        if (b.IsNull()) return 0;
        const int nu = b->NbUPoles(), nv = b->NbVPoles();
        if (long(nu) * long(nv) > kFacePoleRoom) {
            vel_printf("Skipping: too many control points ... \n");
            return 0;
        }
        // The caller's vector is emptied only after every refusal has been passed, so it keeps its
        // contents when a test above returns 0.
        points->clear();
        for (int i = 1; i <= nu; ++i)
            for (int j = 1; j <= nv; ++j) {
                const gp_Pnt p = b->Pole(i, j);
                points->insert(points->end(), {p.X(), p.Y(), p.Z()});
            }
        *u = nu;
        *v = nv;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int SAL_PrepareFaceSurface(int face_id) { return face_surface_prepare(face_id); }
int SAL_PrepareBSplineFace(int face_id) { return face_bspline_prepare(face_id); }

int SAL_GetBSplineSurface(int mode, double *u_knots, double *v_knots, int *u_knot_count, int *v_knot_count,
                          int *u_degree, int *v_degree, int *u_pole_count, int *v_pole_count, double *poles) {
    return face_bspline_data(mode, u_knots, v_knots, u_knot_count, v_knot_count, u_degree, v_degree, u_pole_count,
                             v_pole_count, poles);
}

int SAL_GetBSplineSurfaceHeader(int face_id, int tf, const double t[3], int af, const double axes[9],
                                const double s[3], int ints[10], double bounds[4]) {
    // A null pointer leaves that part of the placement at its default. The two flags are passed on
    // as given, whether or not the matching array is there.
    ShapePlacement p;
    p.translation_present = tf;
    p.axes_present = af;
    if (t) std::memcpy(p.translation, t, sizeof p.translation);
    if (axes) std::memcpy(p.axes, axes, sizeof p.axes);
    if (s) std::memcpy(p.scale, s, sizeof p.scale);
    FaceBsplineHeader h;
    if (!face_bspline_header(face_id, p, &h)) return 0;
    // These ten integers have the same order as the first ten values of
    // surface_description_values, and the bounds follow in the order of its last four. Both arrays
    // are written only after the header succeeded.
    const int values[10] = {h.u_periodic, h.v_periodic, h.u_rational, h.v_rational, h.u_poles,
                            h.v_poles,    h.u_knots,    h.v_knots,    h.u_degree,   h.v_degree};
    std::memcpy(ints, values, sizeof values);
    const double b[4] = {h.u_first, h.u_last, h.v_first, h.v_last};
    std::memcpy(bounds, b, sizeof b);
    return 1;
}

}  // extern "C"
