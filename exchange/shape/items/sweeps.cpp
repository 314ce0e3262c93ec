// Pipe sweeps of curves and profiles, the dished head and the two-circle
// transition.
#include "exchange/shape/items/sweeps.h"

#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeArcOfEllipse.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gce_MakeElips.hxx>

#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_registry.h"
#include "kernel/messages/output.h"

namespace {

// The placed, trimmed copy of the edge registered under the id.
bool placed_curve_edge(int id, const ShapePlacement &placement, TopoDS_Edge *edge) {
    const TopoDS_Shape *shape = shape_registry_lookup(id);
    if (!shape) return false;
    // Only the first edge the explorer meets is taken. A registered shape with several edges is
    // swept by that one alone, and a shape without an edge fails here.
    TopExp_Explorer e(*shape, TopAbs_EDGE);
    if (!e.More()) return false;
    double first = 0, last = 0;
    // This form of BRep_Tool::Curve applies the edge's own location, so first and last belong to a
    // curve already in model space and the placement below comes on top of it.
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    if (curve.IsNull()) return false;
    // Transform works in place, so it runs on a copy and the registered edge keeps its geometry.
    Handle(Geom_Curve) copy = Handle(Geom_Curve)::DownCast(curve->Copy());
    // The trim carries the edge's ends along. An edge made from the bare curve would cover its
    // whole parameter range, which is endless for a line.
    Handle(Geom_Curve) trimmed = new Geom_TrimmedCurve(copy, first, last, Standard_True);
    trimmed->Transform(placement_trsf(placement));
    BRepBuilderAPI_MakeEdge make(trimmed);
    if (!make.IsDone()) return false;
    *edge = make.Edge();
    return true;
}

// A wire of every edge of the placed profile shape, in walk order.
bool placed_profile_wire(int id, const ShapePlacement &placement, TopoDS_Wire *wire) {
    const TopoDS_Shape *shape = shape_registry_lookup(id);
    if (!shape) return false;
    TopoDS_Shape placed;
    if (!place_shape(*shape, placement, &placed)) return false;
    // The placed profile becomes the registry's current shape before its wire is known to be good.
    // The callers try the spine only afterwards, so a refused spine also leaves this setting
    // behind.
    shape_registry().current = placed;
    BRepBuilderAPI_MakeWire make;
    // Add joins an edge only where it meets the wire built so far, so the order of the walk
    // matters and the profile's edges have to connect.
    for (TopExp_Explorer e(placed, TopAbs_EDGE); e.More(); e.Next()) make.Add(TopoDS::Edge(e.Current()));
    if (!make.IsDone()) return false;
    *wire = make.Wire();
    return true;
}

// The edge takes the curve's own parameter range: a full circle closes on itself, while a trimmed
// arc or segment runs from its start to its end.
bool wire_of(const Handle(Geom_Curve) & curve, TopoDS_Wire *wire) {
    if (curve.IsNull()) return false;
    *wire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve).Edge()).Wire();
    return true;
}

bool segment_spine(const double start[3], const double end[3], TopoDS_Wire *wire) {
    // Ends 1e-8 apart are refused, for example, since the limit is 1e-7.
    if (!points_apart(start, end)) return false;
    GC_MakeSegment segment(pnt(start), pnt(end));
    return segment.IsDone() && wire_of(segment.Value(), wire);
}

// The arc starts at a, passes through b and ends at c. With (1,0,0), (0,1,0) and (-1,0,0) it is
// the upper half of the unit circle; with full set the same points give the whole circle. Three
// points on one line give no spine.
bool arc_spine(const double a[3], const double b[3], const double c[3], bool full, TopoDS_Wire *wire) {
    if (!points_fix_circle(a, b, c)) return false;
    if (full) {
        GC_MakeCircle circle(pnt(a), pnt(b), pnt(c));
        return circle.IsDone() && wire_of(circle.Value(), wire);
    }
    GC_MakeArcOfCircle arc(pnt(a), pnt(b), pnt(c));
    return arc.IsDone() && wire_of(arc.Value(), wire);
}

bool edge_spine(int id, const ShapePlacement &placement, TopoDS_Wire *wire) {
    TopoDS_Edge edge;
    if (!placed_curve_edge(id, placement, &edge)) return false;
    *wire = BRepBuilderAPI_MakeWire(edge).Wire();
    return true;
}

// Registration of what a sweep made: its faces or its shells.
int register_result(const TopoDS_Shape &shape, bool shells, int *id) {
    int last = 0;
    const int done = shells ? shape_registry_add_shells(shape, &last) : shape_registry_add_faces(shape, &last);
    if (!done) {
        vel_printf("*** ERROR analyzing the created shape ...\n");
        return 1;
    }
    // Here id may be null. It is written only for a non-zero last id, so a sweep that registered
    // nothing keeps the caller's value and returns 0.
    if (last && id) *id = last;
    return last ? 1 : 0;
}

// The edge is swept from where its placement put it; nothing here moves it to the start of the
// spine.
int pipe_of_edge(const TopoDS_Wire &spine, const TopoDS_Edge &profile, int *id) {
    BRepOffsetAPI_MakePipe pipe(spine, profile);
    pipe.Build();
    if (!pipe.IsDone()) return 0;
    return register_result(pipe.Shape(), false, id);
}

int pipe_shell_of_wire(const TopoDS_Wire &spine, const TopoDS_Wire &profile, int solid, int *id) {
    BRepOffsetAPI_MakePipeShell pipe(spine);
    // The flags are contact and correction: the profile is not shifted onto the spine, but it is
    // turned to stand at right angles to it.
    pipe.Add(profile, Standard_False, Standard_True);
    pipe.Build();
    if (!pipe.IsDone()) return 0;
    // Only the value 1 asks for a solid; another non-zero value such as 2 leaves the ends open.
    // MakeSolid closes the ends, and its refusal does not fail the sweep. It has to follow Build,
    // which makes the shell it works on.
    if (solid == 1) {
        try {
            pipe.MakeSolid();
        } catch (const Standard_Failure &) {
            // The shell stays the result.
        }
    }
    return register_result(pipe.Shape(), true, id);
}

// Runs a whole operation and turns an Open CASCADE exception into the result 0, so that none
// leaves through the extern "C" entries below. A return inside the lambda ends only the lambda,
// and its value is passed on. Exceptions not derived from Standard_Failure still go through.
template <typename Build>
int guarded(Build build) {
    try {
        return build();
    } catch (const Standard_Failure &) {
        return 0;
    }
}

}  // namespace

int sweep_curve_along_segment(int curve_id, const ShapePlacement &placement, const double start[3],
                              const double end[3], int *id) {
    return guarded([&] {
        TopoDS_Edge profile;
        TopoDS_Wire spine;
        // Both inputs are built before the pipe, so nothing has been registered when either fails.
        if (!placed_curve_edge(curve_id, placement, &profile) || !segment_spine(start, end, &spine)) return 0;
        return pipe_of_edge(spine, profile, id);
    });
}

int sweep_profile_along_segment(int profile_id, const ShapePlacement &placement, const double start[3],
                                const double end[3], int solid, int *id) {
    return guarded([&] {
        TopoDS_Wire profile, spine;
        if (!placed_profile_wire(profile_id, placement, &profile) || !segment_spine(start, end, &spine)) return 0;
        return pipe_shell_of_wire(spine, profile, solid, id);
    });
}

int revolve_curve(int curve_id, const ShapePlacement &placement, const double first[3], const double second[3],
                  const double third[3], int full_circle, int *id) {
    return guarded([&] {
        TopoDS_Edge profile;
        TopoDS_Wire spine;
        // Any non-zero full_circle selects the whole circle. The three points still have to lie
        // apart and off one line then, because they are what fixes it.
        if (!placed_curve_edge(curve_id, placement, &profile) || !arc_spine(first, second, third, full_circle, &spine))
            return 0;
        return pipe_of_edge(spine, profile, id);
    });
}

int revolve_profile(int profile_id, const ShapePlacement &placement, const double first[3], const double second[3],
                    const double third[3], int solid, int *id) {
    return guarded([&] {
        TopoDS_Wire profile, spine;
        // The false fixes the spine to the arc, so a profile cannot be given a full turn here:
        // third must lie apart from first.
        if (!placed_profile_wire(profile_id, placement, &profile) || !arc_spine(first, second, third, false, &spine))
            return 0;
        return pipe_shell_of_wire(spine, profile, solid, id);
    });
}

// Curve and spine have separate placements, and both have to lead into the same space, since the
// pipe uses the two results as they lie.
int sweep_curve_along_curve(int curve_id, const ShapePlacement &placement, int spine_id,
                            const ShapePlacement &spine_placement, int *id) {
    return guarded([&] {
        TopoDS_Edge profile;
        TopoDS_Wire spine;
        if (!placed_curve_edge(curve_id, placement, &profile) || !edge_spine(spine_id, spine_placement, &spine))
            return 0;
        BRepOffsetAPI_MakePipe pipe(spine, profile);
        pipe.Build();
        if (!pipe.IsDone()) return 0;
        int last = 0;
        // Unlike register_result, this gives 0 without a message when the faces cannot be
        // registered, and it needs a valid id pointer.
        if (!shape_registry_add_faces(pipe.Shape(), &last) || !last) return 0;
        *id = last;
        return 1;
    });
}

int sweep_profile_along_curve(int profile_id, const ShapePlacement &placement, int spine_id,
                              const ShapePlacement &spine_placement, int solid, int *id) {
    return guarded([&] {
        TopoDS_Wire profile, spine;
        if (!placed_profile_wire(profile_id, placement, &profile) || !edge_spine(spine_id, spine_placement, &spine))
            return 0;
        return pipe_shell_of_wire(spine, profile, solid, id);
    });
}

extern "C" {

int dished_head_make(const double p0[3], const double t[3], const double e[3], const double a[3], int *id) {
    return guarded([&] {
        const gp_Pnt base = pnt(p0), rim = pnt(e);
        const gp_Vec axis(a[0], a[1], a[2]);
        if (axis.Magnitude() <= kCoincidence) return 0;
        gp_Vec towards_rim(base, rim);
        // Normalized throws on a null vector, so a rim point practically on the base takes the X
        // direction instead. The radius test below then refuses a rim within 1e-7 of the base.
        towards_rim = towards_rim.Magnitude() < 1e-6 ? gp_Vec(1, 0, 0) : towards_rim.Normalized();
        // The ellipse's centre sits 0.001 off the axis, towards the rim.
        const gp_Pnt centre = base.Translated(0.001 * towards_rim);
        const double depth = base.Distance(pnt(t)), radius = base.Distance(rim);
        if (depth <= kCoincidence || radius <= kCoincidence) return 0;
        const gp_Pnt top = centre.Translated(depth * axis);
        // The circle test serves the ellipse here: top, rim and centre must not lie on one line,
        // or they span no plane for it.
        if (!points_fix_circle(top, rim, centre)) return 0;
        // The maker wants the end of the major axis first, so the longer of depth and radius
        // decides the order. With base (0,0,0), T (0,0,5), E (10,0,0) and axis (0,0,1), the centre
        // is (0.001,0,0) and the top (0.001,0,5); depth 5 is less than radius 10, so the rim comes
        // first with a major radius of 9.999.
        gce_MakeElips ellipse = depth > radius ? gce_MakeElips(top, rim, centre) : gce_MakeElips(rim, top, centre);
        if (!ellipse.IsDone()) return 0;
        // A quarter turn from the first point given to the maker: from rim to top for a shallow
        // head, from top to rim for a deep one.
        GC_MakeArcOfEllipse quarter(ellipse.Value(), 0.0, 1.570796326795, Standard_True);
        if (!quarter.IsDone()) return 0;
        const TopoDS_Edge profile = BRepBuilderAPI_MakeEdge(quarter.Value()).Edge();
        // gp_Ax2 picks the X direction itself from the axis, so the spine circle need not start at
        // E.
        GC_MakeCircle rim_circle(gp_Ax2(base, gp_Dir(axis)), radius);
        if (!rim_circle.IsDone()) return 0;
        TopoDS_Wire spine;
        if (!wire_of(rim_circle.Value(), &spine)) return 0;
        BRepOffsetAPI_MakePipe pipe(spine, profile);
        pipe.Build();
        if (!pipe.IsDone()) return 0;
        int last = 0;
        if (!shape_registry_add_shells(pipe.Shape(), &last)) {
            vel_printf("*** ERROR analyzing the created shape ...\n");
            return 1;
        }
        if (last) *id = last;
        return 1;
    });
}

int two_circle_sweep_make(const double c1[3], const double n1[3], const double p1[3], const double c2[3],
                          const double n2[3], const double p2[3], int *id) {
    return guarded([&] {
        TopoDS_Wire profiles[2];
        const double *centres[2] = {c1, c2}, *normals[2] = {n1, n2}, *rims[2] = {p1, p2};
        for (int k = 0; k < 2; ++k) {
            const gp_Vec n(normals[k][0], normals[k][1], normals[k][2]);
            const double r = pnt(centres[k]).Distance(pnt(rims[k]));
            // Tested before gp_Dir, which throws on a null vector. The normal's length has no
            // other effect, since gp_Dir normalises it.
            if (n.Magnitude() <= kCoincidence || r <= kCoincidence) return 0;
            GC_MakeCircle circle(gp_Ax2(pnt(centres[k]), gp_Dir(n)), r);
            if (!circle.IsDone() || !wire_of(circle.Value(), &profiles[k])) return 0;
        }
        // The spine joins the centres: sections along it stay parallel to
        // the end circles, so coaxial circles give the exact frustum (a
        // spine from rim to rim tilts the sections between them and bulges
        // the shell).
        TopoDS_Wire spine;
        // Centres that coincide give no spine, so two concentric circles in one plane make
        // nothing.
        if (!segment_spine(c1, c2, &spine)) return 0;
        BRepOffsetAPI_MakePipeShell pipe(spine);
        // With both flags false each circle is used exactly where it was built, neither shifted
        // nor turned. Coaxial circles of radius 10 at height 0 and 5 at height 20 give a section
        // of radius 7.5 at height 10.
        pipe.Add(profiles[0], Standard_False, Standard_False);
        pipe.Add(profiles[1], Standard_False, Standard_False);
        if (!pipe.IsReady()) {
            vel_printf("Error: sweep operation can not be initialized \n");
            return 0;
        }
        pipe.Build();
        if (!pipe.IsDone()) {
            vel_printf("Error: sweep operation failed \n");
            return 0;
        }
        int last = 0;
        if (!shape_registry_add_shells(pipe.Shape(), &last)) {
            vel_printf("*** ERROR analyzing the created shape ...\n");
            return 1;
        }
        if (last) *id = last;
        return 1;
    });
}

}  // extern "C"
