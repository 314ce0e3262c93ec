// The shape registry: every Open CASCADE shape the model refers to, in
// ordered lists (one active list per model workspace, the export list, the
// kind lists, the all-shapes and sub-shape lists and the work lists of the
// walks), the current shape, and the ids items hold for shapes.
//
// A ShapeId is a positive number handed out by this registry the first time
// a shape (its TShape and location) is met, and never again for another
// shape while the program runs: two shapes never share an id, so an item
// never reaches a shape that is not its own. Ids are not stable between
// runs; model files carry shapes by position (shape_model_files.cpp).
#pragma once

#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Shape.hxx>

constexpr int kShapeSlotCount = 16;

struct ShapeRegistry {
    ShapeRegistry();
    Handle(TopTools_HSequenceOfShape) active[kShapeSlotCount];
    int slot = 1;  // current slot, 1..16
    Handle(TopTools_HSequenceOfShape) export_list;
    int export_collecting = 0;
    Handle(TopTools_HSequenceOfShape) solids, shells, faces, edges;
    Handle(TopTools_HSequenceOfShape) all_shapes;
    Handle(TopTools_HSequenceOfShape) sub_shapes;
    // Work lists: the result list of an intersection and the section list
    // with its cursor (empty until sections are built), the wire edges.
    Handle(TopTools_HSequenceOfShape) results, sections, wire_edges;
    int section_cursor = 0;
    // The edges of the last projection of a curve onto a face, handed out
    // one by one from the cursor.
    Handle(TopTools_HSequenceOfShape) projections;
    int projection_cursor = 0;
    int edges_walk_position = 0;
    TopoDS_Shape current;
};

ShapeRegistry &shape_registry();
// The active list of the current slot; where new shapes go (the export list
// while export collection is on).
const Handle(TopTools_HSequenceOfShape) & active_list();
const Handle(TopTools_HSequenceOfShape) & target_list();
Handle(TopTools_HSequenceOfShape) new_shape_list();

// The id of a shape (0 for a null shape); the first call for a shape hands
// out the next number.
int shape_id_of(const TopoDS_Shape &shape);

// The first shape of the active list with this id, made the current shape;
// nullptr when there is none (the current shape then holds the last entry
// visited).
const TopoDS_Shape *shape_registry_lookup(int id);

// 1: appended to its kind list, the active (or export) list and the
// all-shapes list; 0 for another kind or a failure.
int shape_registry_add(const TopoDS_Shape &shape);
int shape_registry_add_parts(const TopoDS_Shape &shape);
int shape_registry_add_children(const TopoDS_Shape &shape);
int shape_registry_add_shells(const TopoDS_Shape &shape, int *id);
int shape_registry_add_faces(const TopoDS_Shape &shape, int *id);
// The item type (23 solid, 24 shell, 25 face, 26 edge) of a shape's kind, 0
// for the kinds the layer makes no items of.
int shape_item_type(const TopoDS_Shape &shape);
int shape_type_and_id(const TopoDS_Shape &shape, int *type, int *id);
void shape_registry_init();

extern "C" {
int SAL_AddShapeToActiveList(const TopoDS_Shape *shape);
int SAL_ReturnShapePtrFromID(int id, const TopoDS_Shape **shape);
int SAL_ReturnShapeTypeAndID(const TopoDS_Shape *shape, int *type, int *id);
void SAL_replaceShape(int item_id, int new_id);
void shape_registry_select_slot(int slot);
}
