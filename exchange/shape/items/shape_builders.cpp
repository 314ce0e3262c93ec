// The elementary edges, faces and cuts, and the wire edge list.
#include "exchange/shape/items/shape_builders.h"

#include <cmath>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeConicalSurface.hxx>
#include <GC_MakeCylindricalSurface.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"

namespace {

// Builds edges, faces, wires and a cylinder cut from plain coordinates and hands each result out
// as a shape id. The segment, arc and polyline builders append to the wire edge list in the shape
// registry; the wire and planar face builders later read that list in the order it was filled, so
// it has to be reset before the edges of a new boundary are collected. Input is tested first and
// Open CASCADE then builds inside a try block, so that refused input and a thrown Standard_Failure
// both come back as 0.
double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Positions are 1-based, as in the edge sequence. The defaults make a walk that was never begun
// end at once.
struct WireWalk {
    int position = 0, end = -1;
};

// One walk serves the whole process, so two walks cannot be interleaved.
WireWalk &wire_walk() {
    static WireWalk w;
    return w;
}

int register_face(const TopoDS_Shape &face, int *id) {
    *id = register_target_shape(face);
    return 1;
}

}  // namespace

// The list is looked up at each call, so a shape lands in whichever list is the target at that
// moment.
int register_target_shape(const TopoDS_Shape &shape) {
    target_list()->Append(shape);
    return shape_id_of(shape);
}

extern "C" {

// The id comes from shape_id_of alone, since this edge is not put on the target list. A caller
// that wants it there registers it itself, as polyline_edges_make does.
int segment_edge_make(const double p[3], const double q[3], int *id) {
    if (distance(p, q) <= kCoincidence) return 0;
    try {
        GC_MakeSegment segment(pnt(p), pnt(q));
        if (!segment.IsDone()) return 0;
        BRepBuilderAPI_MakeEdge edge(segment.Value());
        if (!edge.IsDone()) return 0;
        shape_registry().wire_edges->Append(edge.Edge());
        *id = shape_id_of(edge.Edge());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// With circle set, reverse has no effect. Otherwise reverse swaps the two ends and keeps P2 in the
// middle, so the same arc is run the other way.
int arc_edge_make(const double p1[3], const double p2[3], const double p3[3], int reverse, int *id, int circle) {
    if (!points_fix_circle(p1, p2, p3)) return 0;
    try {
        TopoDS_Edge edge;
        if (circle) {
            GC_MakeCircle c(pnt(p1), pnt(p2), pnt(p3));
            if (!c.IsDone()) return 0;
            edge = BRepBuilderAPI_MakeEdge(c.Value()).Edge();
        } else {
            GC_MakeArcOfCircle arc(reverse ? pnt(p3) : pnt(p1), pnt(p2), reverse ? pnt(p1) : pnt(p3));
            if (!arc.IsDone()) return 0;
            edge = BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
        }
        shape_registry().wire_edges->Append(edge);
        *id = register_target_shape(edge);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int polyline_edges_make(const double *points, int count, int reverse, int *id) {
    for (int i = 0; i + 1 < count; ++i) {
        // With count 3 and reverse set, step 0 joins point 2 to point 1 and step 1 joins point 1
        // to point 0. Each point takes three doubles.
        const double *a = points + 3 * (reverse ? count - 1 - i : i);
        const double *b = points + 3 * (reverse ? count - 2 - i : i + 1);
        int edge_id = 0;
        if (!segment_edge_make(a, b, &edge_id)) return 0;
        // segment_edge_make has just appended its edge, so the last entry is the new one. The id
        // is overwritten on each turn and ends as that of the last segment.
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
        *id = register_target_shape(list->Value(list->Length()));
    }
    return 1;
}

int disc_face_make(const double p1[3], const double p2[3], const double p3[3], int *id) {
    if (!points_fix_circle(p1, p2, p3)) return 0;
    try {
        GC_MakeCircle circle(pnt(p1), pnt(p2), pnt(p3));
        if (!circle.IsDone()) return 0;
        BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(circle.Value()).Edge());
        if (!wire.IsDone()) return 0;
        BRepBuilderAPI_MakeFace face(wire.Wire(), Standard_True);
        if (!face.IsDone()) return 0;
        return register_face(face.Face(), id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int cone_face_make(const double p1[3], const double p2[3], double r1, double r2, int *id) {
    const double height = distance(p1, p2);
    if (height <= kCoincidence || std::fabs(r1 - r2) <= kCoincidence) return 0;
    try {
        GC_MakeConicalSurface cone(pnt(p1), pnt(p2), r1, r2);
        if (!cone.IsDone()) return 0;
        // The cone's own V runs along its slant: the ends of the face lie at
        // the slant length, not at the height.
        const double slant = std::sqrt(height * height + (r1 - r2) * (r1 - r2));
        // With radii 3 and 0 and height 4 the slant is 5, so V runs from 0 to 5 while U covers the
        // full turn.
        Handle(Geom_RectangularTrimmedSurface) trimmed =
            new Geom_RectangularTrimmedSurface(cone.Value(), 0.0, 2 * M_PI, 0.0, slant, Standard_True, Standard_True);
        BRepBuilderAPI_MakeFace face(trimmed, 1e-7);
        if (!face.IsDone()) return 0;
        return register_face(face.Face(), id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int cylinder_face_make(const double p1[3], const double p2[3], const double p3[3], int *id) {
    const double height = distance(p1, p2);
    if (height <= kCoincidence || !point_off_line(pnt(p3), pnt(p1), pnt(p2))) return 0;
    try {
        GC_MakeCylindricalSurface cylinder(pnt(p1), pnt(p2), pnt(p3));
        if (!cylinder.IsDone()) return 0;
        // On a cylinder V is the distance along the axis, so here the height itself is the limit.
        Handle(Geom_RectangularTrimmedSurface) trimmed = new Geom_RectangularTrimmedSurface(
            cylinder.Value(), 0.0, 2 * M_PI, 0.0, height, Standard_True, Standard_True);
        BRepBuilderAPI_MakeFace face(trimmed, 1e-7);
        if (!face.IsDone()) return 0;
        return register_face(face.Face(), id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int cylinder_cut_make(const double b1[3], const double a1[3], double r1, double h1, const double b2[3],
                      const double a2[3], double r2, double h2, int *id) {
    if (r1 <= kCoincidence || h1 <= kCoincidence || r2 <= kCoincidence || h2 <= kCoincidence) return 0;
    // gp_Dir throws on a zero vector and normalises any other, so the lengths of a1 and a2 do not
    // matter; the heights come from h1 and h2.
    if (!vector_usable(a1) || !vector_usable(a2)) return 0;
    try {
        const gp_Ax2 axis1(pnt(b1), gp_Dir(a1[0], a1[1], a1[2]));
        const gp_Ax2 axis2(pnt(b2), gp_Dir(a2[0], a2[1], a2[2]));
        BRepPrimAPI_MakeCylinder first(axis1, r1, h1), second(axis2, r2, h2);
        BRepAlgoAPI_Cut cut(first.Shape(), second.Shape());
        if (!cut.IsDone() || cut.Shape().IsNull()) return 0;
        *id = register_target_shape(cut.Shape());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void wire_edge_list_reset(void) {
    shape_registry().wire_edges->Clear();
    // An old walk must not run on over edges collected later, so the next call gives 0 until a
    // walk is begun again.
    wire_walk() = WireWalk{};
}

int wire_from_edge_list(int *id, int *edge_count) {
    try {
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
        BRepBuilderAPI_MakeWire wire;
        // Each edge is joined to the wire built so far, so the order of the list matters. An empty
        // list leaves the builder not done and gives 0.
        for (int k = 1; k <= list->Length(); ++k) wire.Add(TopoDS::Edge(list->Value(k)));
        if (!wire.IsDone()) return 0;
        *id = register_target_shape(wire.Wire());
        *edge_count = list->Length();
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int planar_face_from_edge_groups(const int *bounds, int groups, int *id) {
    try {
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
        TopoDS_Face face;
        for (int g = 0; g < groups; ++g) {
            BRepBuilderAPI_MakeWire wire;
            // For an outline of four edges and a hole of one, bounds is 0, 4, 5 and groups is 2:
            // group 0 takes the 1-based list entries 1 to 4, group 1 takes entry 5.
            for (int k = bounds[g]; k < bounds[g + 1]; ++k) wire.Add(TopoDS::Edge(list->Value(k + 1)));
            if (!wire.IsDone()) return 0;
            if (g == 0) {
                BRepBuilderAPI_MakeFace outer(wire.Wire(), Standard_True);
                if (!outer.IsDone()) return 0;
                face = outer.Face();
            } else {
                BRepBuilderAPI_MakeFace with_hole(face, wire.Wire());
                if (!with_hole.IsDone()) return 0;
                face = with_hole.Face();
            }
        }
        // With no groups the loop never runs and the face is still null.
        if (face.IsNull()) return 0;
        // A hole must run against the outline, whichever way it was given.
        if (groups > 1) {
            ShapeFix_Face fix(face);
            fix.FixOrientation();
            face = fix.Face();
        }
        return register_face(face, id);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void wire_edge_list_walk_begin(void) {
    wire_walk().position = 1;
    // The end is fixed here, so edges appended during the walk are not visited.
    wire_walk().end = shape_registry().wire_edges->Length();
}

int wire_edge_list_walk_next(int *id) {
    WireWalk &w = wire_walk();
    if (w.position < 1 || w.position > w.end) return 0;
    const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
    // The list may have become shorter since the walk began.
    if (w.position > list->Length()) return 0;
    *id = register_target_shape(list->Value(w.position));
    ++w.position;
    return 1;
}

int interpolate_curve(int count, const double *points, int, int start_given, const double start[3], int end_given,
                      const double end[3], int *id) {
    if (count < 2 || !consecutive_points_apart(points, count)) return 0;
    // A tangent given without the other is neither checked nor used.
    if (start_given && end_given && (!vector_usable(start) || !vector_usable(end))) return 0;
    try {
        Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, count);
        for (int k = 0; k < count; ++k) array->SetValue(k + 1, pnt(points + 3 * k));
        GeomAPI_Interpolate interpolation(array, Standard_False, 1e-6);
        // Tangents have to be loaded before Perform. The last argument lets Open CASCADE scale
        // them, so their lengths need not suit the spacing of the points.
        if (start_given && end_given)
            interpolation.Load(gp_Vec(start[0], start[1], start[2]), gp_Vec(end[0], end[1], end[2]), Standard_True);
        interpolation.Perform();
        if (!interpolation.IsDone()) return 0;
        BRepBuilderAPI_MakeEdge made(interpolation.Curve());
        if (!made.IsDone()) return 0;
        TopoDS_Edge edge = made.Edge();
        // UpdateEdge raises the edge's tolerance to the set precision but does not lower a larger
        // one.
        BRep_Builder().UpdateEdge(edge, shape_parameters().precision);
        active_list()->Append(edge);
        *id = shape_id_of(edge);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

}  // extern "C"
