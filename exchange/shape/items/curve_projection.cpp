// Projection of curves onto faces.
#include "exchange/shape/items/curve_projection.h"

#include <cmath>
#include <cstdlib>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeCustom.hxx>
#include <ShapeCustom_RestrictionParameters.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/point_checks.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "kernel/messages/output.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// The placed copy of the edge's curve over the edge's own range: the
// projection covers what the item shows, not the whole underlying curve
// (an infinite line could not be projected at all).
Handle(Geom_Curve) placed_edge_curve(const TopoDS_Shape &shape, const ShapePlacement &p) {
    // A null handle is the answer for a shape that is no edge or has no 3D curve; the caller turns
    // it into a 0 result.
    if (shape.ShapeType() != TopAbs_EDGE) return nullptr;
    double f = 0, l = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(shape), f, l);
    if (curve.IsNull()) return nullptr;
    // The transform below changes the curve in place, so it must work on a copy; otherwise the
    // registered edge's own geometry would move with the item.
    Handle(Geom_Curve) copy = new Geom_TrimmedCurve(Handle(Geom_Curve)::DownCast(curve->Copy()), f, l);
    copy->Transform(placement_trsf(p));
    return copy;
}

// Each result goes into two lists: the active list, and the projection list that
// projection_result_next reads. Both appends and the count belong together.
void keep(const TopoDS_Shape &edge, int *count) {
    active_list()->Append(edge);
    shape_registry().projections->Append(edge);
    ++*count;
}

// Projects on the surface beneath the face, not on the face itself, so the result is not cut at
// the face's boundary. The surface is copied before it is placed, for the same reason as the
// curve.
int project_along_normals(const Handle(Geom_Curve) &curve, const TopoDS_Shape &face, const ShapePlacement &fp,
                          int *count) {
    Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(face));
    if (surface.IsNull()) return 0;
    Handle(Geom_Surface) placed = Handle(Geom_Surface)::DownCast(surface->Copy());
    placed->Transform(placement_trsf(fp));
    Handle(Geom_Curve) projected = GeomProjLib::Project(curve, placed);
    if (projected.IsNull()) return 0;
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, projected, TopLoc_Location(), shape_parameters().precision);
    keep(edge, count);
    return 1;
}

// Sweeps the curve along the segment from start to end and intersects the swept shape with the
// placed face. The segment's length counts as well as its direction: a curve at z = 0 swept from
// (0, 0, 0) to (0, 0, 10) does not reach a face at z = 12.
int project_along_direction(const Handle(Geom_Curve) &curve, const TopoDS_Shape &face, const ShapePlacement &fp,
                            const double start[3], const double end[3], int *count) {
    if (!points_apart(start, end)) return 0;
    BRepBuilderAPI_MakeEdge profile(curve);
    if (!profile.IsDone()) return 0;
    GC_MakeSegment segment(gp_Pnt(start[0], start[1], start[2]), gp_Pnt(end[0], end[1], end[2]));
    if (!segment.IsDone() || segment.Value().IsNull()) return 0;
    const TopoDS_Wire path = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(segment.Value()).Edge()).Wire();
    BRepOffsetAPI_MakePipe pipe(path, profile.Edge());
    pipe.Build();
    if (!pipe.IsDone()) return 0;
    TopoDS_Shape placed;
    if (!place_shape(face, fp, &placed)) return 0;
    // The False argument puts off the computation, so that the curve options set on the next lines
    // are in force when Build runs.
    BRepAlgoAPI_Section section(placed, pipe.Shape(), Standard_False);
    section.ComputePCurveOn1(Standard_True);
    section.ComputePCurveOn2(Standard_True);
    section.Approximation(Standard_True);
    section.Build();
    if (!section.IsDone()) return 0;
    shape_registry().sections = new_shape_list();
    const double tolerance = shape_parameters().precision;
    const GeomAbs_Shape continuity = curve->Continuity();
    for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
        TopoDS_Shape on1, on2;
        // An edge is kept only when it can be traced to a face on both sides, the target and the
        // swept shape.
        if (!section.HasAncestorFaceOn1(e.Current(), on1) || !section.HasAncestorFaceOn2(e.Current(), on2)) continue;
        Handle(ShapeCustom_RestrictionParameters) parameters = new ShapeCustom_RestrictionParameters;
        // Asks for the edge's curves as B-splines of degree 3 at most with up to 20 segments,
        // within the layer's precision and with the continuity of the projected curve.
        TopoDS_Shape restricted = ShapeCustom::BSplineRestriction(e.Current(), tolerance, tolerance, 3, 20, continuity,
                                                                  continuity, Standard_True, Standard_False, parameters);
        // When the restriction gives nothing or leaves the edge as it was, the section's own edge
        // is kept, so no piece is lost here.
        keep(restricted.IsNull() || restricted.IsEqual(e.Current()) ? e.Current() : restricted, count);
    }
    // A section that ran but found no common edge also counts as failure.
    return *count > 0;
}

}  // namespace

// Both ids are looked up before the result list is touched, so an unknown id leaves the previous
// results and the caller's count as they were. Start and end are read only when the mode is not 1.
int project_curve_on_face(int curve_id, const ShapePlacement &cp, int face_id, const ShapePlacement &fp, int mode,
                          const double start[3], const double end[3], int *count) {
    try {
        const TopoDS_Shape *found = shape_registry_lookup(curve_id);
        if (!found) return 0;
        Handle(Geom_Curve) curve = placed_edge_curve(*found, cp);
        if (curve.IsNull()) return 0;
        const TopoDS_Shape *face_found = shape_registry_lookup(face_id);
        if (!face_found) return 0;
        const TopoDS_Shape face = *face_found;
        ShapeRegistry &r = shape_registry();
        // The list and its cursor must be reset together: a cursor left from an earlier projection
        // would skip the first edges of the new list.
        r.projections = new_shape_list();
        r.projection_cursor = 0;
        *count = 0;
        if (mode == 1) {
            // A surface item may hold a shell: its first face is projected on.
            TopExp_Explorer first(face, TopAbs_FACE);
            // A shape without any face is refused here, but by now the result list is already
            // empty.
            if (!first.More()) return 0;
            return project_along_normals(curve, first.Current(), fp, count);
        }
        // Unlike mode 1, this passes the whole shape on, so a shell is cut with all its faces and
        // may give edges on several of them.
        return project_along_direction(curve, face, fp, start, end, count);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

extern "C" {

// The cursor holds the number of edges already handed out. It is raised before the access because
// Open CASCADE sequences count from 1: at 0 the first call reads element 1.
int projection_result_next(int *id) {
    ShapeRegistry &r = shape_registry();
    if (r.projection_cursor >= r.projections->Length()) return 0;
    *id = shape_id_of(r.projections->Value(++r.projection_cursor));
    return 1;
}

int sal_project_curve(int curve_item, int surface_item, int mode, const double start[3], const double end[3]) {
    shape_layer_start();
    const ItemRecord *curve = item_find_by_id(curve_item);
    const ItemRecord *surface = item_find_by_id(surface_item);
    ShapePlacement cp, fp;
    // The type is compared by its absolute value, so a negative type number passes too. The null
    // test has to come first, since the later conditions read the record.
    if (!curve || std::abs(curve->type) != kShapeCurve || !item_shape_placement(curve, &cp)) {
        vel_printf("(E) Invalid item type. It must be a Curve entity. \n");
        return 0;
    }
    if (!surface || std::abs(surface->type) != kShapeSurface || !item_shape_placement(surface, &fp)) {
        vel_printf("(E) Invalid item type. It must be a Surface entity. \n");
        return 0;
    }
    // Mode 1 takes its direction from the surface, so only the other modes need start and end to
    // be apart.
    if (mode != 1) {
        const double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) <= 1e-7) {
            vel_printf("(E) The projection direction has no length\n");
            return 0;
        }
    }
    int count = 0;
    if (!project_curve_on_face(item_shape_id(curve), cp, item_shape_id(surface), fp, mode, start, end, &count))
        return 0;
    int made = 0, id = 0, item = 0;
    // Takes every edge of the result list. One that cannot become an item is passed over, and a
    // single item made is enough for success.
    while (projection_result_next(&id))
        if (SAL_AddCurve(id, &item)) ++made;
    return made > 0;
}

}  // extern "C"
