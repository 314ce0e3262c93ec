// Sections of shapes by shapes and by planes.
#include "exchange/shape/items/shape_sections.h"

#include <cmath>

#include <BRepAlgoAPI_Section.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pln.hxx>

#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_state.h"

// Cuts a shape by another shape or by a plane with Open CASCADE's section algorithm and files the
// resulting edges in the shape registry. Shapes are looked up by id. The two-item cut first makes
// placed copies, while the plane cut works on the registered shape as it lies, without a
// placement. An edge is kept only if the algorithm can name the face it came from, on both sides
// for two shapes and on the shape's side for a plane.
int item_surfaces_section(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b, int *count) {
    *count = 0;
    try {
        const TopoDS_Shape *found = shape_registry_lookup(a_id);
        if (!found) return 0;
        TopoDS_Shape first, second;
        if (!place_shape(*found, a, &first)) return 0;
        found = shape_registry_lookup(b_id);
        if (!found || !place_shape(*found, b, &second)) return 0;
        // Standard_False holds the computation back, so that the options below are set before
        // Build runs.
        BRepAlgoAPI_Section section(first, second, Standard_False);
        section.ComputePCurveOn1(Standard_True);
        section.ComputePCurveOn2(Standard_True);
        section.Approximation(Standard_True);
        section.Build();
        if (!section.IsDone()) return 0;
        ShapeRegistry &r = shape_registry();
        r.sections = new_shape_list();
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Shape on1, on2;
            if (!section.HasAncestorFaceOn1(e.Current(), on1) || !section.HasAncestorFaceOn2(e.Current(), on2))
                continue;
            r.results->Append(e.Current());
            active_list()->Append(e.Current());
            ++*count;
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

extern "C" {

int shape_plane_section(int shape_id, const double normal[3], const double point[3]) {
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // A zero normal has no direction, and the division below would fail on it.
    if (length <= 1e-12) return 0;
    try {
        const TopoDS_Shape *found = shape_registry_lookup(shape_id);
        if (!found) return 0;
        const gp_Pln plane(gp_Pnt(point[0], point[1], point[2]),
                           gp_Dir(normal[0] / length, normal[1] / length, normal[2] / length));
        BRepAlgoAPI_Section section(*found, plane, Standard_False);
        section.ComputePCurveOn1(Standard_True);
        section.Approximation(Standard_True);
        section.Build();
        if (!section.IsDone()) return 0;
        ShapeRegistry &r = shape_registry();
        // The old list is replaced only once the cut has succeeded, so a failed cut leaves the
        // previous section and its cursor in place.
        r.sections = new_shape_list();
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Shape on1;
            if (section.HasAncestorFaceOn1(e.Current(), on1)) r.sections->Append(e.Current());
        }
        r.section_cursor = 0;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Takes the point before the normal, the reverse of shape_plane_section, and starts the shape
// layer first.
int sal_section_by_plane(int shape_id, const double point[3], const double normal[3]) {
    shape_layer_start();
    return shape_plane_section(shape_id, normal, point);
}

}  // extern "C"
