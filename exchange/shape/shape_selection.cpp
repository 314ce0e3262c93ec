// Shape selection, the edge walk's box, the isoline walks' set-up and the
// copies of shapes into the export and all-shapes lists.
#include "exchange/shape/shape_selection.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cstdlib>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_state.h"
#include "model/store/item_access.h"

namespace {

// Sets up and steps the walks over a selected shape: its edges, its faces, its isolines and its
// triangles. A select function finds the shape by id and starts the explorers in the one shared
// selection state; later calls continue from there, so a new selection ends the walk before it.
// The entries that take an item read the shape id from it and pass the display settings and the
// item's tolerance on. Standard_Failure is caught in the functions that work on shapes directly
// and becomes a result of 0 or no change.
void widen(const gp_Pnt &p, double min[3], double max[3]) {
    const double c[3] = {p.X(), p.Y(), p.Z()};
    for (int i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], c[i]);
        max[i] = std::max(max[i], c[i]);
    }
}

// Face, id and surface are set together so that they describe the same face.
void take_face(ShapeSelection &s, const TopoDS_Shape &face) {
    s.current_face = TopoDS::Face(face);
    s.current_face_id = shape_id_of(face);
    s.current_face_surface = BRep_Tool::Surface(s.current_face);
}

}  // namespace

ShapeSelection &shape_selection() {
    static ShapeSelection s;
    return s;
}

// In face mode repeats are kept, because an edge shared by two faces belongs to the outline of
// both. Otherwise Add returns false for an edge already met, and the walk goes on until it finds a
// new one or ends.
void edge_walk_advance() {
    ShapeSelection &s = shape_selection();
    s.edge_walk.Next();
    if (s.face_mode) return;
    while (s.edge_walk.More() && !s.edges_met.Add(s.edge_walk.Current())) s.edge_walk.Next();
}

// Must read the same field that holds the id for the item's type; 0 is no valid id, so a look-up
// with it fails.
int item_shape_id(const ItemRecord *item) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    if (type == kProfile || type == kShapeCurve) return item_int(item, shape_layout::shape_id);
    if (type >= kShapeBody && type <= kShapeSurface) return item_int(item, shape_layout::body_shape_id);
    return 0;
}

extern "C" {

int shape_select(int shape_id) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        ShapeSelection &s = shape_selection();
        s.edge_walk.Init(*shape, TopAbs_EDGE);
        s.face_mode = 0;
        s.edges_met.Clear();
        // The first edge is already under the walk and does not pass through edge_walk_advance, so
        // it is noted here. Otherwise it would be delivered again at its next occurrence, on the
        // neighbouring face.
        if (s.edge_walk.More()) s.edges_met.Add(s.edge_walk.Current());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The edge walk covers the first face only, not the whole shape. A shape without faces still gives
// 1, with an edge walk that is over at once.
int shape_select_first_face(int shape_id) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        ShapeSelection &s = shape_selection();
        s.face_walk.Init(*shape, TopAbs_FACE);
        s.face_mode = 1;
        if (s.face_walk.More()) {
            take_face(s, s.face_walk.Current());
            s.edge_walk.Init(s.face_walk.Current(), TopAbs_EDGE);
        } else {
            // Without this the explorer would still stand on an edge of the previous selection.
            s.edge_walk.Clear();
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// Uses up the edge walk: it starts at the current edge and leaves the walk at its end, so the
// shape must be selected again before its edges can be read.
int edge_walk_bounding_box(double min[3], double max[3]) {
    ShapeSelection &s = shape_selection();
    for (int i = 0; i < 3; ++i) {
        min[i] = 99999999;
        // The box starts inside out, so that the first point sets both limits.
        max[i] = -99999999;
    }
    bool found = false;
    const int n = shape_parameters().sample_count;
    bool exhausted = false;
    for (;;) {
        try {
            if (!s.edge_walk.More()) {
                exhausted = true;
                break;
            }
            const TopoDS_Edge &edge = TopoDS::Edge(s.edge_walk.Current());
            double first = 0, last = 0;
            Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            if (curve.IsNull()) break;
            // The vertices of a straight edge already bound it, so no samples are needed.
            if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
                for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next())
                    widen(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), min, max);
            } else {
                // Takes n + 1 points with both ends included: for a range of 0 to 8 and n = 16
                // they lie at 0, 0.5, 1 and so on up to 8. A curve may bulge slightly beyond the
                // box between two samples.
                for (int i = 0; i <= n; ++i) widen(curve->Value(first + i * (last - first) / n), min, max);
            }
            found = true;
            edge_walk_advance();
        } catch (const Standard_Failure &) {
            break;
        }
    }
    // Both flags are needed: a walk without edges is exhausted at once with nothing found, and
    // must end in the zero box below instead of the inside-out one.
    if (exhausted && found) return 1;
    // The walk stopped early: the box is the point of the first vertex
    // under the walk's current edge.
    try {
        if (s.edge_walk.More()) {
            TopExp_Explorer v(s.edge_walk.Current(), TopAbs_VERTEX);
            if (v.More()) {
                const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
                min[0] = max[0] = p.X();
                min[1] = max[1] = p.Y();
                min[2] = max[2] = p.Z();
                return 1;
            }
        }
    } catch (const Standard_Failure &) {
    }
    for (int i = 0; i < 3; ++i) min[i] = max[i] = 0.0;
    return 0;
}

// Collects the faces in the cursor that the triangulation also uses, so starting an isoline walk
// replaces the face list of a triangulation under way. No isolines are computed yet; the counts
// and the deflection are kept for later.
int shape_isoline_walk_begin(int shape_id, int n_u, int n_v, double deflection) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        FaceTriangulationCursor &c = triangulation_cursor();
        c.faces = new TopTools_HSequenceOfShape;
        for (TopExp_Explorer e(*shape, TopAbs_FACE); e.More(); e.Next()) c.faces->Append(e.Current());
        c.face_index = 0;
        c.deflection = deflection;
        ShapeSelection &s = shape_selection();
        s.iso_u = n_u;
        s.iso_v = n_v;
        s.iso_deflection = deflection;
        s.iso_valid = 0;
        s.isolines.clear();
        s.iso_cursor = 0;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int face_isolines_compute(int face_id, int n_u, int n_v, double deflection) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(face_id);
        if (!shape || shape->ShapeType() != TopAbs_FACE) return 0;
        // The second argument limits the surface to the UV bounds of the face; without it an
        // unbounded surface such as a plane would have no ends for its isolines.
        Handle(BRepAdaptor_Surface) surface = new BRepAdaptor_Surface(TopoDS::Face(*shape), Standard_True);
        ShapeSelection &s = shape_selection();
        s.isolines.clear();
        face_isolines(surface, 1, 1, deflection, n_u, n_v, 0.1, deflection, 0.1, &s.isolines);
        s.iso_cursor = 0;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void export_list_append_shape(int shape_id, int purge) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return;
        // Clean removes the stored triangulation. Copies of a shape share their TShape, so the
        // displayed shape loses its mesh too, not just the exported entry.
        if (purge) BRepTools::Clean(*shape);
        shape_registry().export_list->Append(*shape);
    } catch (const Standard_Failure &) {
    }
}

void all_shapes_append_shape(int shape_id, int purge) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return;
        if (purge) BRepTools::Clean(*shape);
        // The pointer leads to the registry's current shape, which any look-up replaces; the copy
        // is cheap, as it shares the geometry.
        const TopoDS_Shape kept = *shape;
        shape_registry().all_shapes->Append(kept);
        // The shape was found in this same list, so it now stands there twice under one id, and
        // look-ups go on finding the first entry.
        active_list()->Append(kept);
    } catch (const Standard_Failure &) {
    }
}

// Puts a new list in place instead of emptying the old one, so whoever still holds a handle to the
// old results keeps them.
void section_result_list_new(void) { shape_registry().results = new_shape_list(); }

int SAL_SelectShape(int shape_id) {
    if (!shape_select(shape_id)) return 0;
    sample_count_set(16);
    return 1;
}

int SAL_SelectShapeFaces(int shape_id) {
    if (!shape_select_first_face(shape_id)) return 0;
    sample_count_set(16);
    return 1;
}

// Selects the shape anew, so any edge walk under way is lost.
int sal_shape_bounding_box(int shape_id, double min[3], double max[3]) {
    if (!shape_select(shape_id)) {
        for (int i = 0; i < 3; ++i) min[i] = max[i] = 0.0;
        return 0;
    }
    return edge_walk_bounding_box(min, max);
}

int SAL_ComputeFaceIsolines(const ItemRecord *item) {
    return face_isolines_compute(item_shape_id(item), SAL_GetLinU(), SAL_GetLinV(), sal_item_tolerance(item));
}

int SAL_BeginShapeIsolines(const ItemRecord *item) {
    // A null item counts as type 0 and is refused by the next test.
    const int type = item ? std::abs(item->type) : 0;
    if (type != kShapeBody && type != kShapeShell) return 0;
    return shape_isoline_walk_begin(item_shape_id(item), SAL_GetLinU(), SAL_GetLinV(), sal_item_tolerance(item));
}

int SAL_BeginShapeTriangulation(const ItemRecord *item, int normal_mode) {
    const int type = item ? std::abs(item->type) : 0;
    if (type != kShapeBody && type != kShapeShell) return 0;
    return shape_triangulation_begin(item_shape_id(item), normal_mode, sal_item_tolerance(item));
}

int SAL_BeginFaceTriangulation(const ItemRecord *item, int normal_mode) {
    remesh_switch_set(SAL_GetDtol());
    return face_triangulation_begin(item_shape_id(item), normal_mode, sal_item_tolerance(item));
}

int SAL_NextFaceTriangle(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]) {
    return face_triangle_next(corners, edge_flags, own, neighbour);
}

// Reads from the walk over a whole shape, whereas the entry above reads from the walk over one
// face.
int SAL_GetFaceTriangulation(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]) {
    return shape_triangle_next(corners, edge_flags, own, neighbour);
}
}
