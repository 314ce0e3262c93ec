// The faces of a shape as NURBS patches for the renderer's NURBS surface
// primitive (NURBS_FACETED=no): full knot vectors, degrees and poles of
// each face's B-spline surface, with its outer trimming loop sampled in
// (u, v) while NURBS_TRIMMED is on.
#include "exchange/shape/face_patches.h"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include "exchange/shape/face_bspline.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_state.h"
#include "kernel/messages/output.h"

namespace {

// Points per trimming edge: enough for the curved edges of a patch, the
// primitive joins them with straight pieces in (u, v).
const int kTrimSamples = 32;

void flat_knots(const TColStd_Array1OfReal &knots, const TColStd_Array1OfInteger &multiplicities,
                std::vector<double> *out) {
    out->clear();
    for (int i = knots.Lower(); i <= knots.Upper(); ++i)
        for (int m = 0; m < multiplicities(i); ++m) out->push_back(knots(i));
}

// The outer wire's edges sampled along their curves on the face, in the
// wire's order; counter-clockwise as the trimming rule wants it.
void outer_trim(const TopoDS_Face &face, std::vector<double> *trim) {
    trim->clear();
    const TopoDS_Wire wire = BRepTools::OuterWire(face);
    if (wire.IsNull()) return;
    for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) {
        const TopoDS_Edge &edge = e.Current();
        double first = 0, last = 0;
        Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (curve.IsNull()) {
            trim->clear();
            return;
        }
        const bool reversed = edge.Orientation() == TopAbs_REVERSED;
        for (int k = 0; k < kTrimSamples; ++k) {
            const double t = double(k) / kTrimSamples;
            const gp_Pnt2d p = curve->Value(reversed ? last - t * (last - first) : first + t * (last - first));
            trim->insert(trim->end(), {p.X(), p.Y()});
        }
    }
    if (trim->size() < 6) {
        trim->clear();
        return;
    }
    trim->insert(trim->end(), {(*trim)[0], (*trim)[1]});
    double area = 0.0;
    for (size_t i = 0; i + 3 < trim->size(); i += 2)
        area += (*trim)[i] * (*trim)[i + 3] - (*trim)[i + 2] * (*trim)[i + 1];
    if (area < 0.0) {
        // Reversed point by point.
        std::vector<double> turned;
        for (size_t i = trim->size(); i >= 2; i -= 2) turned.insert(turned.end(), {(*trim)[i - 2], (*trim)[i - 1]});
        trim->swap(turned);
    }
}

}  // namespace

int face_surface_patches(int shape_id, std::vector<SurfacePatch> *patches) {
    patches->clear();
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        const bool trimmed = shape_layer_state().nurbs_trimmed != 0;
        for (TopExp_Explorer f(*shape, TopAbs_FACE); f.More(); f.Next()) {
            const TopoDS_Face face = TopoDS::Face(f.Current());
            Handle(Geom_BSplineSurface) b = face_bspline_surface(face, ShapePlacement());
            // The primitive takes plain (non-rational) poles only, within
            // the room every face's data have.
            if (b.IsNull() || b->IsURational() || b->IsVRational()) return 0;
            if (b->IsUPeriodic()) b->SetUNotPeriodic();
            if (b->IsVPeriodic()) b->SetVNotPeriodic();
            const int nu = b->NbUPoles(), nv = b->NbVPoles();
            if (long(nu) * long(nv) > kFacePoleRoom) {
                vel_printf("Skipping: too many control points ... \n");
                return 0;
            }
            SurfacePatch p;
            p.u_degree = b->UDegree();
            p.v_degree = b->VDegree();
            p.rows = nu;
            p.columns = nv;
            flat_knots(b->UKnots(), b->UMultiplicities(), &p.u_knots);
            flat_knots(b->VKnots(), b->VMultiplicities(), &p.v_knots);
            if (int(p.u_knots.size()) != nu + p.u_degree + 1 || int(p.v_knots.size()) != nv + p.v_degree + 1) return 0;
            for (int i = 1; i <= nu; ++i)
                for (int j = 1; j <= nv; ++j) {
                    const gp_Pnt q = b->Pole(i, j);
                    p.poles.insert(p.poles.end(), {q.X(), q.Y(), q.Z()});
                }
            if (trimmed) outer_trim(face, &p.trim);
            patches->push_back(std::move(p));
        }
        return patches->empty() ? 0 : 1;
    } catch (const Standard_Failure &) {
        patches->clear();
        return 0;
    }
}
