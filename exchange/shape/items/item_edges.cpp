// Placed edge copies, the split into curve items and placement copies.
#include "exchange/shape/items/item_edges.h"

#include <cstdlib>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

// The placed copy of one edge; false when a straight edge has no segment.
bool placed_edge_copy(const TopoDS_Edge &edge, const gp_Trsf &place, TopoDS_Edge *copy) {
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    // An edge without a 3D curve, such as one collapsed to a point, fails here, and the callers
    // print the same message as for a bad segment.
    if (curve.IsNull()) return false;
    Handle(Geom_Curve) placed;
    // A line has no ends of its own, so the segment is built between the edge's vertices. Only a
    // curve that is itself a Geom_Line comes here; a trimmed view of a line takes the other
    // branch.
    if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
        TopoDS_Vertex a, b;
        // Called without the orientation flag, this gives the vertices in the direction of the
        // curve, so the copy of a reversed edge runs along its curve.
        TopExp::Vertices(edge, a, b);
        if (a.IsNull() || b.IsNull()) return false;
        const gp_Pnt p = BRep_Tool::Pnt(a), q = BRep_Tool::Pnt(b);
        if (p.Distance(q) <= kCoincidence) return false;
        GC_MakeSegment segment(p, q);
        if (!segment.IsDone()) return false;
        placed = Handle(Geom_Curve)::DownCast(segment.Value()->Copy());
    } else {
        // Transform changes a curve in place, and the handle from BRep_Tool can be the one the
        // stored edge holds. Placing a copy leaves the registered shape where it was.
        placed = new Geom_TrimmedCurve(Handle(Geom_Curve)::DownCast(curve->Copy()), first, last, Standard_True);
    }
    placed->Transform(place);
    BRepBuilderAPI_MakeEdge make(placed);
    if (!make.IsDone()) return false;
    *copy = make.Edge();
    return true;
}

// The item of the id, or the message and null.
ItemRecord *found(int id, const char *missing) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) vel_printf("%s", missing);
    return item;
}

// Copies the placement header (translation, scale factors, axes).
void copy_placement(const ItemRecord *source, ItemRecord *target) {
    // Walks the header as one run of 8-byte reals and stops before box_first, so what lies from
    // there on stays the target's own. This holds only while the layout has nothing but reals
    // between the two offsets.
    for (size_t offset = shape_layout::origin; offset < shape_layout::box_first; offset += 8)
        item_set_real(target, offset, item_real(source, offset));
    active_stack()->modified = 1;
}

int placement_copy(int source_id, int target_id, bool to_curve) {
    ItemRecord *source = found(source_id, "Incorrect ID for first item \n");
    // Both lookups run before either result is tested, so two wrong ids print both messages.
    ItemRecord *target = found(target_id, "Incorrect ID for second item \n");
    if (!source || !target) return 0;
    const int from = std::abs(source->type), to = std::abs(target->type);
    const bool source_ok = from == kShapeBody || from == kShapeShell || (to_curve && from == kShapeSurface);
    const bool target_ok = to_curve ? (to == kShapeCurve || to == kProfile) : to == kShapeSurface;
    // A pair of types that does not fit gives 0 without a message and leaves the target unchanged.
    if (!source_ok || !target_ok) return 0;
    copy_placement(source, target);
    return 1;
}

}  // namespace

int item_edges_copy_to_edges_list(int shape_id, const ShapePlacement &placement) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 1;
        // Held by value, so the walk over the edges does not lean on the looked-up pointer while
        // the lists grow. Copying a TopoDS_Shape shares its geometry.
        const TopoDS_Shape whole = *shape;
        const gp_Trsf place = placement_trsf(placement);
        ShapeRegistry &r = shape_registry();
        for (TopExp_Explorer e(whole, TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Edge copy;
            if (!placed_edge_copy(TopoDS::Edge(e.Current()), place, &copy)) {
                vel_printf("*** ERROR creating ...... \n");
                return 0;
            }
            // Both lists receive the same edge: appending stores a handle to shared geometry, not
            // a second copy.
            r.edges->Append(copy);
            target_list()->Append(copy);
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int item_edges_copy_to_edge_list(int shape_id, const ShapePlacement &placement, bool reverse, int *id) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        // An unknown id counts as done but leaves *id as it was, so the caller must preset it to
        // tell the cases apart.
        if (!shape) return 1;
        const TopoDS_Shape whole = *shape;
        const gp_Trsf place = placement_trsf(placement);
        for (TopExp_Explorer e(whole, TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Edge copy;
            if (!placed_edge_copy(TopoDS::Edge(e.Current()), place, &copy)) {
                vel_printf("*** ERROR creating ...... \n");
                return 0;
            }
            // Only the orientation flag of the copy is turned; its curve keeps its direction. This
            // comes before the append because the list stores its own TopoDS_Edge, which a later
            // Reverse would not reach.
            if (reverse) copy.Reverse();
            shape_registry().wire_edges->Append(copy);
            *id = shape_id_of(copy);
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int walked_edge_placed_copy(int shape_id, const ShapePlacement &placement, bool reverse, int *id) {
    try {
        ShapeSelection &s = shape_selection();
        const Handle(TopTools_HSequenceOfShape) &list = active_list();
        for (int k = 1; !list.IsNull() && k <= list->Length(); ++k) {
            // The list entry serves only to match the id; the geometry comes from the walk. The
            // walk is not advanced, so two entries with the id give two copies of the same edge. A
            // finished walk gives none, and the result is still 1.
            if (shape_id_of(list->Value(k)) != shape_id || !s.edge_walk.More()) continue;
            const TopoDS_Edge edge = TopoDS::Edge(s.edge_walk.Current());
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            if (curve.IsNull()) continue;
            Handle(Geom_TrimmedCurve) placed =
                new Geom_TrimmedCurve(Handle(Geom_Curve)::DownCast(curve->Copy()), first, last, Standard_True);
            placed->Transform(placement_trsf(placement));
            // Here the curve itself is turned, before the edge is made, so the new edge is a
            // forward one on a curve that runs the other way. item_edges_copy_to_edge_list flips
            // the edge's flag instead.
            if (reverse) placed->Reverse();
            BRepBuilderAPI_MakeEdge made(placed);
            if (!made.IsDone()) return 0;
            shape_registry().wire_edges->Append(made.Edge());
            *id = shape_id_of(made.Edge());
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

namespace {

// The arrays are read whatever the flags say, so callers must pass 3, 9 and 3 valid doubles even
// for a part they mark as absent.
ShapePlacement placement_of(int translation_present, const double translation[3], int axes_present,
                            const double axes[9], const double scale[3]) {
    ShapePlacement placement;
    placement.translation_present = translation_present;
    placement.axes_present = axes_present;
    for (int k = 0; k < 3; ++k) {
        placement.translation[k] = translation[k];
        placement.scale[k] = scale[k];
    }
    for (int k = 0; k < 9; ++k) placement.axes[k] = axes[k];
    return placement;
}

}  // namespace

extern "C" {

int SAL_CopyWalkedEdge(int shape_id, int translation_present, const double translation[3], int axes_present,
                       const double axes[9], const double scale[3], int reverse, int *id) {
    return walked_edge_placed_copy(
        shape_id, placement_of(translation_present, translation, axes_present, axes, scale), reverse != 0, id);
}

int SAL_CopyItemEdges(int shape_id, int translation_present, const double translation[3], int axes_present,
                      const double axes[9], const double scale[3], int reverse, int *id) {
    return item_edges_copy_to_edge_list(
        shape_id, placement_of(translation_present, translation, axes_present, axes, scale), reverse != 0, id);
}

int sal_explode_curve(int item_id) {
    shape_layer_start();
    const ItemRecord *item = found(item_id, "Incorrect ID for the item \n");
    if (!item) return 0;
    const int type = std::abs(item->type);
    ShapePlacement placement;
    if ((type != kShapeCurve && type != kProfile) || !item_shape_placement(item, &placement)) return 0;
    const int shape_id = item_shape_id(item);
    // The copy below reports an unknown id as done, so it is caught here, before the shared edges
    // list is emptied.
    if (!shape_registry_lookup(shape_id)) return 0;
    // The loop below takes its ids from this list, so edges from an earlier call would become
    // curve items too.
    edges_list_reset();
    if (!item_edges_copy_to_edges_list(shape_id, placement)) return 0;
    int edge = 0, made = 0;
    while (edges_list_next_id(&edge)) {
        int curve = 0;
        // An edge that cannot be added is passed over. One curve item made is enough for a result
        // of 1.
        if (SAL_AddCurve(edge, &curve)) ++made;
    }
    return made ? 1 : 0;
}

int sal_copy_placement_to_curve(int source_id, int target_id) { return placement_copy(source_id, target_id, true); }

int sal_copy_placement_to_surface(int source_id, int target_id) {
    return placement_copy(source_id, target_id, false);
}

}  // extern "C"
