// Point classification and the meeting points of placed shape-layer items.
#include "exchange/shape/items/placed_queries.h"

#include <cmath>
#include <cstdlib>

#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_sections.h"
#include "exchange/shape/point_checks.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// The distance within which a point counts as lying on a curve, surface or solid boundary. The
// classifiers and the on-curve tests in this file share it, so a change moves all of them
// together.
const double kOnTolerance = 1e-6;

void put(double *out, const gp_Pnt &p) {
    out[0] = p.X();
    out[1] = p.Y();
    out[2] = p.Z();
}

// An item's curve placed, untrimmed, with its placed range.
struct PlacedCurve {
    Handle(Geom_Curve) curve;
    Handle(Geom_Curve) trimmed;
};

// Takes the first edge found in the shape; further edges are not looked at. It returns false for a
// shape without edges and for an edge without a 3D curve, such as a degenerated one. Transformed
// makes a new curve, so the registered shape keeps its own geometry.
bool placed_curve_of(const TopoDS_Shape &shape, const ShapePlacement &placement, PlacedCurve *out) {
    TopExp_Explorer e(shape, TopAbs_EDGE);
    if (!e.More()) return false;
    Standard_Real first = 0, last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    if (curve.IsNull()) return false;
    const gp_Trsf t = placement_trsf(placement);
    out->curve = Handle(Geom_Curve)::DownCast(curve->Transformed(t));
    // A scaled line runs over a scaled range: the range goes with the curve.
    double f = curve->TransformedParameter(first, t), l = curve->TransformedParameter(last, t);
    // The bounds go in ascending order, so the trimmed curve keeps the direction of the curve it
    // is cut from. A line edge from 0 to 10 placed at scale 2 is trimmed from 0 to 20.
    if (f > l) std::swap(f, l);
    out->trimmed = new Geom_TrimmedCurve(out->curve, f, l, Standard_True);
    return true;
}

bool placed_curve(int shape_id, const ShapePlacement &placement, PlacedCurve *out) {
    const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
    return shape && placed_curve_of(*shape, placement, out);
}

// The surface comes back without the face's edges: it can run on beyond them, so a caller that
// needs points within the face has to test them itself. A face without a surface gives a null
// handle.
Handle(Geom_Surface) placed_surface_of(const TopoDS_Face &face, const ShapePlacement &placement) {
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (surface.IsNull()) return surface;
    return Handle(Geom_Surface)::DownCast(surface->Transformed(placement_trsf(placement)));
}

// Uses the first face of the shape. An unknown id, a shape without faces and a face without a
// surface all give a null handle, which callers test before use.
Handle(Geom_Surface) placed_surface(int shape_id, const ShapePlacement &placement) {
    const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
    if (!shape) return Handle(Geom_Surface)();
    TopExp_Explorer f(*shape, TopAbs_FACE);
    if (!f.More()) return Handle(Geom_Surface)();
    return placed_surface_of(TopoDS::Face(f.Current()), placement);
}

// Only the result 1 of the check counts as on the curve; any other value counts as off.
bool on_curve(const Handle(Geom_Curve) & curve, const gp_Pnt &p) {
    const double xyz[3] = {p.X(), p.Y(), p.Z()};
    return curve_contains_point(curve, xyz, kOnTolerance) == 1;
}

// The nearest-point rule: a candidate strictly nearer than the best so far
// replaces it.
struct Nearest {
    explicit Nearest(const double reference[3]) : r(pnt(reference)) {}
    gp_Pnt r, point;
    // Doubles as the limit of the search: a candidate at this distance or farther is never taken.
    // Of two equally near candidates the first offered stays.
    double best = 99999999.99;
    bool taken = false;
    void offer(const gp_Pnt &c) {
        const double d = c.Distance(r);
        if (d < best) {
            best = d;
            point = c;
            taken = true;
        }
    }
    // Writes the point only when a candidate was taken, so the caller's array keeps its contents
    // after a 0.
    int give(double out[3]) const {
        if (taken) put(out, point);
        return taken ? 1 : 0;
    }
};

// The extrema of a placed item curve and another curve whose points lie on
// both (the item's curve trimmed).
int nearest_on_both(const PlacedCurve &item, const Handle(Geom_Curve) & other, const double reference[3],
                    double nearest[3]) {
    // The extrema are searched on the untrimmed item curve; the trimmed one is used afterwards to
    // drop points beyond the item's ends.
    GeomAPI_ExtremaCurveCurve extrema(item.curve, other);
    if (extrema.NbExtrema() < 1) return 0;
    Nearest n(reference);
    for (int j = 1; j <= extrema.NbExtrema(); ++j) {
        gp_Pnt p, q;
        extrema.Points(j, p, q);
        // Each extremum is a pair, one point on each curve. Where the curves cross, the two
        // coincide and both pass. Where they only come near each other, say 0.5 apart, each point
        // lies off the other curve and neither is offered.
        for (const gp_Pnt &c : {p, q})
            if (on_curve(item.trimmed, c) && on_curve(other, c)) n.offer(c);
    }
    return n.give(nearest);
}

// Both outputs are needed together; the shape id is written only once the item is found and has a
// placement.
bool item_placement_of(int item_id, ShapePlacement *placement, int *shape_id) {
    ItemRecord *item = item_find_by_id(item_id);
    if (!item || !item_shape_placement(item, placement)) return false;
    *shape_id = item_shape_id(item);
    return true;
}

}  // namespace

// Side is 1 inside a body or shell, 0 on its boundary and -1 outside; for a surface the sign tells
// which side of the normal the point is on. The outputs are preset to -1 and status 1, so an early
// return, an item of another type or an exception before a result reports failure. Callers must
// look at status first, as -1 is also a valid side.
void sal_classify_point(int item_id, const double point[3], int *side, int *status) {
    *side = -1;
    *status = 1;
    ItemRecord *item = item_find_by_id(item_id);
    if (!item) {
        vel_printf("Incorrect ID for the item \n");
        return;
    }
    ShapePlacement placement;
    item_shape_placement(item, &placement);
    const int id = item_shape_id(item);
    // The type may be stored negative, so its absolute value is compared, here and in the
    // intersection functions below.
    const int type = std::abs(item->type);
    try {
        if (type == kShapeBody || type == kShapeShell) {
            // Bodies and shells are looked up in the active list, not the registry: when no entry
            // there has the item's id, the status stays 1.
            const Handle(TopTools_HSequenceOfShape) &list = active_list();
            for (int k = 1; k <= list->Length(); ++k) {
                if (shape_id_of(list->Value(k)) != id) continue;
                TopoDS_Shape placed;
                if (!place_shape(list->Value(k), placement, &placed)) continue;
                // The placed copy is classified, so the point is given in model coordinates, not
                // in those of the stored shape.
                BRepClass3d_SolidClassifier classifier(placed, pnt(point), kOnTolerance);
                switch (classifier.State()) {
                    case TopAbs_IN: *side = 1; *status = 0; break;
                    case TopAbs_OUT: *side = -1; *status = 0; break;
                    case TopAbs_ON: *side = 0; *status = 0; break;
                    // The classifier could not decide: the status is set to failure again.
                    default: *status = 1; break;
                }
            }
        } else if (type == kShapeSurface) {
            Handle(Geom_Surface) surface = placed_surface(id, placement);
            // No surface, or no foot point for the projection, leaves the preset failure in place.
            if (surface.IsNull()) return;
            GeomAPI_ProjectPointOnSurf projection(pnt(point), surface);
            if (projection.NbPoints() < 1) return;
            const gp_Pnt p1 = projection.Point(1);
            if (p1.Distance(pnt(point)) < kOnTolerance) {
                *side = 0;
                *status = 0;
                return;
            }
            Standard_Real u = 0, v = 0;
            projection.LowerDistanceParameters(u, v);
            // The last argument is the size below which a derivative counts as zero when the
            // normal is worked out.
            GeomLProp_SLProps props(surface, u, v, 2, 1e-7);
            // At a singular point, such as the tip of a cone, there is no normal and so no side to
            // tell; the status stays 1. Otherwise a dot product of exactly 0 counts as side 1.
            if (!props.IsNormalDefined()) return;
            *side = gp_Vec(p1, pnt(point)).Dot(gp_Vec(props.Normal())) >= 0 ? 1 : -1;
            *status = 0;
        } else if (type == kShapeCurve) {
            PlacedCurve c;
            if (!placed_curve(id, placement, &c)) return;
            *side = curve_side_of_point(c.trimmed, point, kOnTolerance);
            *status = 0;
        }
    } catch (const Standard_Failure &) {
    }
}

// Measures the shape as placed, so the placement's scale is already in the geometry; unit then
// converts the results, by its square for the area and its cube for the volume. With unit 10 an
// area of 2 becomes 200 and a volume of 2 becomes 2000.
int placed_item_measures(const ItemRecord *item, double unit, PlacedMeasures *m) {
    *m = PlacedMeasures();
    ShapePlacement placement;
    if (!item || !item_shape_placement(item, &placement)) return 0;
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(item_shape_id(item));
        TopoDS_Shape placed;
        if (!shape || !place_shape(*shape, placement, &placed)) return 0;
        GProp_GProps faces, volume;
        BRepGProp::SurfaceProperties(placed, faces);
        // The last argument lets shells that are not closed take part as well, instead of being
        // left out.
        BRepGProp::VolumeProperties(placed, volume, Standard_False);
        m->area = faces.Mass() * unit * unit;
        m->volume = std::fabs(volume.Mass()) * unit * unit * unit;
        // With next to no volume, dividing by it would give no usable centre, so the centre of the
        // faces is taken.
        const gp_Pnt c = std::fabs(volume.Mass()) > 1e-12 ? volume.CentreOfMass() : faces.CentreOfMass();
        m->centre[0] = c.X();
        m->centre[1] = c.Y();
        m->centre[2] = c.Z();
        // The matrix is about the centre of mass: moved to the origin's
        // axes, and scaled with the coordinates (a length to the fifth).
        const double v = volume.Mass(), sign = v < 0 ? -1.0 : 1.0;
        const gp_Mat inertia = volume.MatrixOfInertia();
        const double x = c.X(), y = c.Y(), z = c.Z(), scale5 = unit * unit * unit * unit * unit;
        // Squared distances of the centre from the x, y and z axes. A cube of side 2 centred at
        // (1, 0, 0) has volume 8 and a moment of 5.33 about its own y axis; the shift there is 1,
        // so about the origin's y axis it becomes 5.33 + 8 = 13.33, before scaling.
        const double shift[3] = {y * y + z * z, x * x + z * z, x * x + y * y};
        for (int i = 0; i < 3; ++i)
            m->moments[i] = sign * (inertia(i + 1, i + 1) + v * shift[i]) * scale5;
        // Off the diagonal the matrix holds minus the products about the
        // centre; moved to the origin they lose the volume times the
        // centre's two coordinates (xy, yz, zx).
        const double cc[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            // The index runs round: i = 0, 1, 2 gives j = 1, 2, 0, the pairs xy, yz and zx. For a
            // box of volume 8 centred at (1, 2, 0) with sides along the axes the matrix entry is
            // 0, and xy becomes 0 - 8 * 1 * 2 = -16.
            const int j = (i + 1) % 3;
            m->products[i] = sign * (inertia(i + 1, j + 1) - v * cc[i] * cc[j]) * scale5;
        }
        // The map holds an edge shared by two faces once, so a box counts 12 edges; walking face
        // by face would meet 24.
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(placed, TopAbs_EDGE, edges);
        for (int k = 1; k <= edges.Extent(); ++k) {
            GProp_GProps line;
            BRepGProp::LinearProperties(edges(k), line);
            m->length += line.Mass();
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The return value is fixed at 1 and tells nothing about success; that is in status, filled by
// sal_classify_point.
int point_in_shape(int item_id, const double point[3], double *result, int *status) {
    int side = -1;
    sal_classify_point(item_id, point, &side, status);
    *result = side;
    return 1;
}

// Nearest to the reference among the points where the circle or arc meets the placed item curve.
// Meeting points beyond the ends of the arc or of the item's edge are dropped by nearest_on_both.
int arc_item_curve_nearest_point(const double p1[3], const double p2[3], const double p3[3], int circle,
                                 int shape_id, const ShapePlacement &placement, const double reference[3],
                                 double nearest[3]) {
    // Points that fix no circle are refused before the construction is tried.
    if (!points_fix_circle(p1, p2, p3)) return 0;
    try {
        Handle(Geom_Curve) arc;
        if (circle) {
            GC_MakeCircle make(pnt(p1), pnt(p2), pnt(p3));
            if (!make.IsDone()) return 0;
            arc = make.Value();
        } else {
            // The arc runs from p1 through p2 to p3, so the order of the points decides which part
            // of the circle is used.
            GC_MakeArcOfCircle make(pnt(p1), pnt(p2), pnt(p3));
            if (!make.IsDone()) return 0;
            arc = make.Value();
        }
        PlacedCurve c;
        if (!placed_curve(shape_id, placement, &c)) return 0;
        return nearest_on_both(c, arc, reference, nearest);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Collects the points that lie on both trimmed curves. A return of 1 means extrema were found and
// tested, and count may still be 0, for example when two curves only pass near each other. Room
// counts points, so the array needs three doubles for each.
int item_curves_intersections(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b, int *count,
                              double *points, int room) {
    *count = 0;
    try {
        PlacedCurve ca, cb;
        if (!placed_curve(a_id, a, &ca) || !placed_curve(b_id, b, &cb)) return 0;
        GeomAPI_ExtremaCurveCurve extrema(ca.curve, cb.curve);
        if (extrema.NbExtrema() < 1) return 0;
        // Points past the room are dropped silently, so count never exceeds it.
        auto append = [&](const gp_Pnt &p) {
            if (*count < room && on_curve(ca.trimmed, p) && on_curve(cb.trimmed, p)) put(points + 3 * (*count)++, p);
        };
        for (int j = 1; j <= extrema.NbExtrema(); ++j) {
            gp_Pnt p, q;
            extrema.Points(j, p, q);
            append(p);
            // At a true crossing both ends of the extremum are the same point, and it is listed
            // once. The second is tried only when the two are at least 1e-7 apart.
            if (p.Distance(q) >= 1e-7) append(q);
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Unlike nearest_on_both, this does not ask whether a point lies on both curves: two curves that
// pass at a distance still give an answer, the end of an extremum nearest to the reference. The
// search runs on the untrimmed curves.
int item_curves_nearest_extremum(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b,
                                 const double reference[3], double nearest[3]) {
    try {
        PlacedCurve ca, cb;
        if (!placed_curve(a_id, a, &ca) || !placed_curve(b_id, b, &cb)) return 0;
        GeomAPI_ExtremaCurveCurve extrema(ca.curve, cb.curve);
        Nearest n(reference);
        // Without extrema the loop does not run, nothing is taken, and give returns 0.
        for (int j = 1; j <= extrema.NbExtrema(); ++j) {
            gp_Pnt p, q;
            extrema.Points(j, p, q);
            n.offer(p);
            n.offer(q);
        }
        return n.give(nearest);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The curve comes first in the arguments; shape_intersect_items swaps its items to fit. It returns
// 0 when the curve or surface cannot be had, and 1 once the intersection was tried, even with no
// points.
int item_curve_surface_intersections(int curve_id, const ShapePlacement &curve, int surface_id,
                                     const ShapePlacement &surface, int *count, double *points, int room) {
    *count = 0;
    try {
        PlacedCurve c;
        if (!placed_curve(curve_id, curve, &c)) return 0;
        Handle(Geom_Surface) s = placed_surface(surface_id, surface);
        if (s.IsNull()) return 0;
        GeomAPI_IntCS cut(c.curve, s);
        if (cut.IsDone())
            for (int k = 1; k <= cut.NbPoints() && *count < room; ++k) put(points + 3 * (*count)++, cut.Point(k));
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The straight form of arc_item_curve_nearest_point: the segment takes the place of the arc, and
// the same on-both test keeps points within the segment and within the item's edge.
int segment_item_curve_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                     const ShapePlacement &placement, const double reference[3], double nearest[3]) {
    // Two coinciding points give no direction, so no segment can be made from them.
    if (!points_apart(p1, p2)) return 0;
    try {
        GC_MakeSegment segment(pnt(p1), pnt(p2));
        if (!segment.IsDone()) return 0;
        PlacedCurve c;
        if (!placed_curve(shape_id, placement, &c)) return 0;
        return nearest_on_both(c, segment.Value(), reference, nearest);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int segment_item_surface_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                       const ShapePlacement &placement, const double reference[3],
                                       double nearest[3]) {
    if (!points_apart(p1, p2)) return 0;
    try {
        GC_MakeSegment segment(pnt(p1), pnt(p2));
        if (!segment.IsDone()) return 0;
        Handle(Geom_Surface) s = placed_surface(shape_id, placement);
        if (s.IsNull()) return 0;
        // The segment is a line trimmed to run from p1 to p2, and it is cut with the surface of
        // the item's first face.
        GeomAPI_IntCS cut(segment.Value(), s);
        Nearest n(reference);
        if (cut.IsDone())
            for (int k = 1; k <= cut.NbPoints(); ++k) n.offer(cut.Point(k));
        return n.give(nearest);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Works on the faces of a shape from the active list and tests each hit against the face's edges,
// which segment_item_surface_nearest_point does not do.
int segment_shape_faces_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                      const ShapePlacement &placement, const double reference[3], double nearest[3]) {
    try {
        const Handle(TopTools_HSequenceOfShape) &list = active_list();
        // The shape must be the first entry of the active list; the same id further down the list
        // is refused.
        if (list->IsEmpty() || shape_id_of(list->Value(1)) != shape_id) return 0;
        if (!points_apart(p1, p2)) return 0;
        GC_MakeSegment segment(pnt(p1), pnt(p2));
        if (!segment.IsDone()) return 0;
        // The cut is made in model coordinates, but the faces of the list are unplaced. This
        // transformation takes a hit back to them: with a translation of (10, 0, 0) a hit at (12,
        // 1, 0) is tested against the face at (2, 1, 0).
        const gp_Trsf unplace = placement_trsf(placement).Inverted();
        for (TopExp_Explorer f(list->Value(1), TopAbs_FACE); f.More(); f.Next()) {
            Handle(Geom_Surface) s = placed_surface_of(TopoDS::Face(f.Current()), placement);
            if (s.IsNull()) continue;
            GeomAPI_IntCS cut(segment.Value(), s);
            if (!cut.IsDone()) continue;
            // Only points within the face count: its surface runs on beyond
            // its edges, and a segment passing beside the shape meets it there.
            const TopoDS_Face &face = TopoDS::Face(f.Current());
            Nearest n(reference);
            for (int k = 1; k <= cut.NbPoints(); ++k) {
                const gp_Pnt at = cut.Point(k).Transformed(unplace);
                BRepClass_FaceClassifier side(face, at, kOnTolerance);
                // Points on an edge count as hits. The placed point is offered, not the one taken
                // back, because the reference is in model coordinates.
                if (side.State() == TopAbs_IN || side.State() == TopAbs_ON) n.offer(cut.Point(k));
            }
            if (n.give(nearest)) return 1;
        }
        return 0;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Chooses the method by the two types: curve with curve and curve with surface give points, while
// two surfaces give new curve items and leave count at 0. The caller's array must hold
// kIntersectionRoom points of three doubles.
int shape_intersect_items(int first_id, int second_id, int *count, double *points) {
    *count = 0;
    // Both items are checked before anything is computed, so a wrong second item does not leave
    // half a result. An id without an item fails here too, unless its type equals one of the two.
    for (int id : {first_id, second_id}) {
        const int type = std::abs(item_type_by_id(id));
        if (type != kShapeCurve && type != kShapeSurface) {
            vel_printf("(E) INTERSECTION: item %d is no curve or surface item of the shape layer\n", id);
            return 0;
        }
    }
    ShapePlacement a, b;
    int sa = 0, sb = 0;
    if (!item_placement_of(first_id, &a, &sa) || !item_placement_of(second_id, &b, &sb)) return 0;
    const int ta = std::abs(item_type_by_id(first_id)), tb = std::abs(item_type_by_id(second_id));
    const int room = kIntersectionRoom;  // the room of the statement's point array
    if (ta == kShapeCurve && tb == kShapeCurve) return item_curves_intersections(sa, a, sb, b, count, points, room);
    if (ta == kShapeCurve && tb == kShapeSurface)
        return item_curve_surface_intersections(sa, a, sb, b, count, points, room);
    // The same call as above with the items exchanged, since the curve has to come first.
    if (ta == kShapeSurface && tb == kShapeCurve)
        return item_curve_surface_intersections(sb, b, sa, a, count, points, room);
    // Two surfaces meet in curves, not points: each section edge becomes a
    // curve item and no point is reported.
    section_result_list_new();
    int edges = 0;
    if (!item_surfaces_section(sa, a, sb, b, &edges)) return 0;
    // The section edges are numbered from 1 in the result list, which was started afresh above;
    // without that, edges of an earlier section could be taken for these.
    for (int k = 1; k <= edges; ++k) {
        int id = 0, item = 0;
        if (sal_result_shape_id(k, &id)) SAL_AddCurve(id, &item);
    }
    return 1;
}

// Checks the ids and types with its own messages, then hands over to shape_intersect_items. A type
// of 0 is taken as no such item.
extern "C" int sal_intersect_items(int first_id, int second_id, int *count, double *points) {
    *count = 0;
    const int first = item_type_by_id(first_id), second = item_type_by_id(second_id);
    if (!first) vel_printf("Incorrect ID for first item \n");
    if (!second) vel_printf("Incorrect ID for second item \n");
    // Tested after both messages, so two wrong ids are both reported in one call.
    if (!first || !second) return 0;
    const int ta = std::abs(first), tb = std::abs(second);
    if ((ta != kShapeCurve && ta != kShapeSurface) || (tb != kShapeCurve && tb != kShapeSurface)) {
        print_message_by_value(16, 9);
        return 0;
    }
    return shape_intersect_items(first_id, second_id, count, points);
}

namespace {

// Packs the loose arguments of the functions below into one placement. A null translation becomes
// zeros and a null scale becomes ones, so neither moves nor resizes the shape; the present flags
// are passed on as given.
ShapePlacement placement_of(int translation_present, const double translation[3], int axes_present,
                            const double axes[9], const double scale[3]) {
    ShapePlacement p;
    p.translation_present = translation_present;
    p.axes_present = axes_present;
    for (int k = 0; k < 3; ++k) {
        p.translation[k] = translation ? translation[k] : 0;
        p.scale[k] = scale ? scale[k] : 1;
    }
    // With null axes the loop does not run, and the placement keeps the axes it was created with.
    for (int k = 0; k < 9 && axes; ++k) p.axes[k] = axes[k];
    return p;
}

// The shape id an item holds; 0 when there is no such item.
int shape_of_item(int item_id) { return item_shape_id(item_find_by_id(item_id)); }

}  // namespace

extern "C" {

// Failed is the inverse of the inner result: 0 when a point was found, 1 when not, in which case
// nearest is not written. The other functions of this block follow the same rule.
void SAL_ArcCurveNearestPoint(const double p1[3], const double p2[3], const double p3[3], int circle, int item_id,
                              int translation_present, const double translation[3], int axes_present,
                              const double axes[9], const double scale[3], const double reference[3],
                              double nearest[3], int *failed) {
    const ShapePlacement p = placement_of(translation_present, translation, axes_present, axes, scale);
    *failed = !arc_item_curve_nearest_point(p1, p2, p3, circle, shape_of_item(item_id), p, reference, nearest);
}

// Each item has its own placement, taken from the arguments and not from the item record; the ids
// serve only to find the shapes.
void SAL_GetCurveExtremum(int a_id, int a_translation_present, const double a_translation[3], int a_axes_present,
                          const double a_axes[9], const double a_scale[3], int b_id, int b_translation_present,
                          const double b_translation[3], int b_axes_present, const double b_axes[9],
                          const double b_scale[3], const double reference[3], double nearest[3], int *failed) {
    const ShapePlacement a = placement_of(a_translation_present, a_translation, a_axes_present, a_axes, a_scale);
    const ShapePlacement b = placement_of(b_translation_present, b_translation, b_axes_present, b_axes, b_scale);
    *failed = !item_curves_nearest_extremum(shape_of_item(a_id), a, shape_of_item(b_id), b, reference, nearest);
}

void SAL_SegmentCurveNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3], int *failed) {
    const ShapePlacement p = placement_of(translation_present, translation, axes_present, axes, scale);
    *failed = !segment_item_curve_nearest_point(p1, p2, shape_of_item(item_id), p, reference, nearest);
}

// The nearest point is chosen by its distance to the reference, not by its distance from p1.
void SAL_SegmentSurfaceNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                    const double translation[3], int axes_present, const double axes[9],
                                    const double scale[3], const double reference[3], double nearest[3],
                                    int *failed) {
    const ShapePlacement p = placement_of(translation_present, translation, axes_present, axes, scale);
    *failed = !segment_item_surface_nearest_point(p1, p2, shape_of_item(item_id), p, reference, nearest);
}

// Takes a shape id where its neighbours take an item id, so no item is looked up. The ray is the
// finite piece from start to end: a shape beyond the end is missed.
void sal_intersect_ray_with_shape(const double start[3], const double end[3], int shape_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3],
                                  int *missed) {
    const ShapePlacement p = placement_of(translation_present, translation, axes_present, axes, scale);
    *missed = !segment_shape_faces_nearest_point(start, end, shape_id, p, reference, nearest);
}

}  // extern "C"
