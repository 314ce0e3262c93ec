// Planar faces from the edges of shapes in the export and active lists.
#include "exchange/shape/items/planar_faces.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_registry.h"

namespace {

// The first shape of the list with the id, or null.
const TopoDS_Shape *in_list(const Handle(TopTools_HSequenceOfShape) & list, int id) {
    for (int k = 1; !list.IsNull() && k <= list->Length(); ++k)
        if (shape_id_of(list->Value(k)) == id) return &list->Value(k);
    return nullptr;
}

// Every edge of the shape in its own order, joined into one wire.
bool wire_of(const TopoDS_Shape &shape, TopoDS_Wire *wire) {
    BRepBuilderAPI_MakeWire make;
    bool any = false;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
        make.Add(TopoDS::Edge(e.Current()));
        any = true;
    }
    if (!any || !make.IsDone()) return false;
    *wire = make.Wire();
    return true;
}

}  // namespace

extern "C" {

int planar_face_with_hole(int outer_id, int hole_id, int *id) {
    try {
        ShapeRegistry &r = shape_registry();
        const TopoDS_Shape *outer = in_list(r.export_list, outer_id);
        const TopoDS_Shape *hole = in_list(active_list(), hole_id);
        if (!outer || !hole) return 0;
        TopoDS_Wire outline, inner;
        if (!wire_of(*outer, &outline) || !wire_of(*hole, &inner)) return 0;
        BRepBuilderAPI_MakeFace face(outline, Standard_True);
        if (!face.IsDone()) return 0;
        face.Add(inner);
        if (!face.IsDone()) return 0;
        // A hole must run against the outline, whichever way its edges were
        // made; a hole running with it leaves a face no program accepts.
        ShapeFix_Face fix(face.Face());
        fix.FixOrientation();
        const TopoDS_Shape made = fix.Face();
        if (r.export_list.IsNull()) r.export_list = new_shape_list();
        r.export_list->Append(made);
        *id = shape_id_of(made);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int planar_face_from_shape(int shape_id, int translation_present, const double translation[3], int axes_present,
                           const double axes[9], const double scale[3], int *id) {
    try {
        const TopoDS_Shape *shape = in_list(shape_registry().export_list, shape_id);
        if (!shape) return 0;
        TopoDS_Shape placed;
        if (!sal_place_shape(shape, translation_present, translation, axes_present, axes, scale, &placed)) return 0;
        TopoDS_Wire outline;
        if (!wire_of(placed, &outline)) return 0;
        BRepBuilderAPI_MakeFace face(outline, Standard_True);
        if (!face.IsDone()) return 0;
        *id = register_target_shape(face.Face());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

}  // extern "C"
