// The shape registry: its lists, the ids of shapes, registration, look-up
// by id and the kind of a shape.
#include "exchange/shape/shape_registry.h"

#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"

namespace {

// Keeps the program's shapes in ordered lists and gives each distinct shape a lasting number. The
// registration functions put a shape in the list of its kind and in the target list, which is the
// current slot's active list or, while export collection is on, the export list. Look-up walks the
// active list and compares ids, so a shape that went only to the export list is not found by id.
// The registry and the id map are single objects shared by all callers, and a look-up changes the
// registry's current shape.
struct ShapeIds {
    // Keeping the shapes in the map keeps their TShapes alive, so that the
    // address of a freed TShape can never come back as another shape with
    // the id of the first.
    TopTools_DataMapOfShapeInteger ids;
    // The last number handed out; ids start at 1, which leaves 0 free to mean no shape.
    int last = 0;
};

ShapeIds &shape_ids() {
    static ShapeIds s;
    return s;
}

void append(const Handle(TopTools_HSequenceOfShape) & list, const TopoDS_Shape &shape) { list->Append(shape); }

// The kind list of a shape's kind; null for other kinds.
Handle(TopTools_HSequenceOfShape) kind_list(const TopoDS_Shape &shape) {
    ShapeRegistry &r = shape_registry();
    // A null shape has no kind to ask for, so callers must rule it out first.
    switch (shape.ShapeType()) {
        case TopAbs_SOLID: return r.solids;
        case TopAbs_SHELL: return r.shells;
        case TopAbs_FACE: return r.faces;
        case TopAbs_EDGE: return r.edges;
        default: return Handle(TopTools_HSequenceOfShape)();
    }
}

// Some edges have no curve in space, such as the degenerated edge at the tip of a cone; there is
// nothing to draw or measure on them.
bool has_curve(const TopoDS_Edge &edge) {
    Standard_Real first, last;
    return !BRep_Tool::Curve(edge, first, last).IsNull();
}

}  // namespace

ShapeRegistry::ShapeRegistry() {
    for (auto &list : active) list = new TopTools_HSequenceOfShape;
    export_list = new TopTools_HSequenceOfShape;
    solids = new TopTools_HSequenceOfShape;
    shells = new TopTools_HSequenceOfShape;
    faces = new TopTools_HSequenceOfShape;
    edges = new TopTools_HSequenceOfShape;
    all_shapes = new TopTools_HSequenceOfShape;
    sub_shapes = new TopTools_HSequenceOfShape;
    results = new TopTools_HSequenceOfShape;
    sections = new TopTools_HSequenceOfShape;
    wire_edges = new TopTools_HSequenceOfShape;
    projections = new TopTools_HSequenceOfShape;
}

ShapeRegistry &shape_registry() {
    static ShapeRegistry r;
    return r;
}

Handle(TopTools_HSequenceOfShape) new_shape_list() { return new TopTools_HSequenceOfShape; }

// Slots count from 1 and the array from 0: slot 1 is active[0], slot 16 is active[15].
const Handle(TopTools_HSequenceOfShape) & active_list() {
    ShapeRegistry &r = shape_registry();
    return r.active[r.slot - 1];
}

const Handle(TopTools_HSequenceOfShape) & target_list() {
    ShapeRegistry &r = shape_registry();
    return r.export_collecting ? r.export_list : active_list();
}

int shape_id_of(const TopoDS_Shape &shape) {
    if (shape.IsNull()) return 0;
    ShapeIds &s = shape_ids();
    // The map compares TShape and location but not orientation. If a face gets id 1, its reversed
    // copy also gets 1, while a copy moved to another place gets 2.
    if (const int *found = s.ids.Seek(shape)) return *found;
    s.ids.Bind(shape, ++s.last);
    return s.last;
}

// The pointer returned leads to the registry's current shape, not to the list entry. The next
// look-up overwrites what it points to, so a caller that needs the shape longer must copy it. When
// the list holds a shape twice, the first entry is found.
const TopoDS_Shape *shape_registry_lookup(int id) {
    if (id <= 0) return nullptr;
    ShapeRegistry &r = shape_registry();
    const Handle(TopTools_HSequenceOfShape) &list = active_list();
    for (int k = 1; k <= list->Length(); ++k) {
        r.current = list->Value(k);
        if (shape_id_of(r.current) == id) return &r.current;
    }
    return nullptr;
}

int shape_registry_add(const TopoDS_Shape &shape) {
    try {
        if (shape.IsNull()) return 0;
        // The kind is settled before anything is appended, so a refused shape, a compound or a
        // wire for example, leaves no entry in any list.
        Handle(TopTools_HSequenceOfShape) kind = kind_list(shape);
        if (kind.IsNull()) return 0;
        append(kind, shape);
        append(target_list(), shape);
        append(shape_registry().all_shapes, shape);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Registers each part at its highest level: the third argument of the explorer leaves out parts
// that lie inside a larger kind. A compound of one box and one loose face gives one solid and one
// face, not the six faces of the box. Unlike shape_registry_add, nothing goes to the all-shapes
// list. After a failure the parts appended so far stay.
int shape_registry_add_parts(const TopoDS_Shape &shape) {
    ShapeRegistry &r = shape_registry();
    try {
        for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
            append(r.solids, e.Current());
            append(target_list(), e.Current());
        }
        for (TopExp_Explorer e(shape, TopAbs_SHELL, TopAbs_SOLID); e.More(); e.Next()) {
            append(r.shells, e.Current());
            append(target_list(), e.Current());
        }
        for (TopExp_Explorer e(shape, TopAbs_FACE, TopAbs_SHELL); e.More(); e.Next()) {
            append(r.faces, e.Current());
            append(target_list(), e.Current());
        }
        for (TopExp_Explorer e(shape, TopAbs_EDGE, TopAbs_FACE); e.More(); e.Next()) {
            if (!has_curve(TopoDS::Edge(e.Current()))) continue;
            append(r.edges, e.Current());
            append(target_list(), e.Current());
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int shape_registry_add_children(const TopoDS_Shape &shape) {
    try {
        if (shape.IsNull() || shape.ShapeType() != TopAbs_COMPOUND) return 0;
        ShapeRegistry &r = shape_registry();
        // The two flags pass the compound's orientation and location on to its children. Without
        // the location a child of a moved compound would be registered at its unmoved place, and
        // under another id.
        for (TopoDS_Iterator it(shape, Standard_True, Standard_True); it.More(); it.Next()) {
            append(r.sub_shapes, it.Value());
            append(target_list(), it.Value());
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

namespace {

int add_sub_kind(const TopoDS_Shape &shape, TopAbs_ShapeEnum kind, const Handle(TopTools_HSequenceOfShape) & list,
                 int *id) {
    // With several parts the id of the last one is delivered. With none the result is still 1 and
    // the id keeps the value the caller gave it, so the caller should set it beforehand.
    try {
        for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) {
            append(list, e.Current());
            append(target_list(), e.Current());
            *id = shape_id_of(e.Current());
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

}  // namespace

int shape_registry_add_shells(const TopoDS_Shape &shape, int *id) {
    return add_sub_kind(shape, TopAbs_SHELL, shape_registry().shells, id);
}

int shape_registry_add_faces(const TopoDS_Shape &shape, int *id) {
    return add_sub_kind(shape, TopAbs_FACE, shape_registry().faces, id);
}

int shape_item_type(const TopoDS_Shape &shape) {
    if (shape.IsNull()) return 0;
    switch (shape.ShapeType()) {
        case TopAbs_SOLID: return 23;
        case TopAbs_SHELL: return 24;
        case TopAbs_FACE: return 25;
        case TopAbs_EDGE: return 26;
        default: return 0;
    }
}

// The id is handed out before the kind is tested, so a compound gets an id although the result is
// 0 and the type is not written.
int shape_type_and_id(const TopoDS_Shape &shape, int *type, int *id) {
    *id = shape_id_of(shape);
    // The order must follow the item types from 23 on: a face has type 25 and takes entry 2,
    // "FACE".
    static const char *const kNames[] = {"SOLID", "SHELL", "FACE", "EDGE"};
    const int item_type = shape_item_type(shape);
    if (!item_type) return 0;
    vel_printf("It's a %s \n", kNames[item_type - 23]);
    *type = item_type;
    return 1;
}

// Empties the active lists of all slots. The other lists and the id map stay, so a shape
// registered again later has the same id as before.
void shape_registry_init() {
    for (auto &list : shape_registry().active) list = new_shape_list();
}

extern "C" {

int SAL_AddShapeToActiveList(const TopoDS_Shape *shape) { return shape ? shape_registry_add(*shape) : 0; }

// With a null shape argument this only tests whether the id exists, but the current shape still
// changes.
int SAL_ReturnShapePtrFromID(int id, const TopoDS_Shape **shape) {
    const TopoDS_Shape *found = shape_registry_lookup(id);
    if (!found) return 0;
    if (shape) *shape = found;
    return 1;
}

int SAL_ReturnShapeTypeAndID(const TopoDS_Shape *shape, int *type, int *id) {
    return shape ? shape_type_and_id(*shape, type, id) : 0;
}

void SAL_replaceShape(int item_id, int new_id) {
    ItemRecord *item = item_find_by_id(item_id);
    if (!item) return;
    // A type may be stored negative; its absolute value tells the kind.
    const int type = item->type < 0 ? -item->type : item->type;
    // Curve items hold the shape id in another field than items from body to surface, so the type
    // decides where to write. Other items are left as they are.
    if (type >= kShapeBody && type <= kShapeSurface)
        item_set_int(item, shape_layout::body_shape_id, new_id);
    else if (type == kShapeCurve)
        item_set_int(item, shape_layout::shape_id, new_id);
}

void shape_registry_select_slot(int slot) {
    if (slot >= 1 && slot <= kShapeSlotCount) shape_registry().slot = slot;
}
}
