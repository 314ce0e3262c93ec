// The face triangulation cursor and the walks over the triangles and the
// boundary polylines of a shape's faces.
#include "exchange/shape/face_triangulation.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <cstring>
#include <utility>

#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"

namespace {

// Hands out the triangles and boundary polylines of one face, or of a shape's faces in turn, one
// item per call. A begin function sets up a single shared cursor, which the next functions move
// on, so a new begin replaces the walk before it. For a triangle walk, cursor_first_pass collects
// normals per node or per edge and cursor_deliver reads them back, so the pass must follow the
// final mesh. A shape's faces are meshed only when the walk reaches them. The extern functions
// turn a Standard_Failure into a return of 0.
int edge_key(int a, int b) { return a < b ? a * kMaxTriangleNode + b : b * kMaxTriangleNode + a; }

// The unit normal of the plane through three corners; the zero vector for
// a degenerate triangle.
void triangle_normal(const double c[3][3], double n[3]) {
    // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). With the last two swapped the normal turns
    // to (0,0,-1), which is how triangle_nodes flips it for a reversed face.
    const gp_Vec u(c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]);
    const gp_Vec v(c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]);
    gp_Vec w = u.Crossed(v);
    const double length = w.Magnitude();
    if (length <= 1e-300) {
        n[0] = n[1] = n[2] = 0.0;
        return;
    }
    w /= length;
    n[0] = w.X();
    n[1] = w.Y();
    n[2] = w.Z();
}

void copy3(const double from[3], double to[3]) { std::memcpy(to, from, 3 * sizeof(double)); }

double distance3(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The nodes of a triangle (1-based index), turned for a reversed face so
// that the corners run counter-clockwise seen from outside the material
// and every normal points out of it.
void triangle_nodes(const FaceTriangulationCursor &c, int index, int nodes[3]) {
    c.triangulation->Triangle(index).Get(nodes[0], nodes[1], nodes[2]);
    if (c.face.Orientation() == TopAbs_REVERSED) std::swap(nodes[1], nodes[2]);
}

void triangle_corners(const FaceTriangulationCursor &c, const int nodes[3], double corners[3][3]) {
    const gp_Trsf &t = c.location.Transformation();
    for (int k = 0; k < 3; ++k) {
        gp_Pnt p = c.triangulation->Node(nodes[k]);
        p.Transform(t);
        corners[k][0] = p.X();
        corners[k][1] = p.Y();
        corners[k][2] = p.Z();
    }
}

// Nodes count from 1 and index the node tables directly. Below the bound edge_key is also unique:
// with 1024, nodes 3 and 5 give 3077 in either order.
bool node_too_high(const int nodes[3]) {
    return nodes[0] >= kMaxTriangleNode || nodes[1] >= kMaxTriangleNode || nodes[2] >= kMaxTriangleNode;
}

// The mesher stores its result in the face and a failure is swallowed here, so the triangulation
// has to be fetched again and tested for null.
void mesh(const TopoDS_Face &face, double deflection) {
    try {
        BRepMesh_IncrementalMesh mesher(face, deflection);
    } catch (const Standard_Failure &) {
    }
}

// Makes the shape with this id current and the cursor's face; false when
// it is not in the active list or not a face.
bool take_face(int face_id, TopoDS_Face *face) {
    const TopoDS_Shape *shape = shape_registry_lookup(face_id);
    if (!shape || shape->IsNull() || shape->ShapeType() != TopAbs_FACE) return false;
    *face = TopoDS::Face(*shape);
    return true;
}

}  // namespace

FaceTriangulationCursor &triangulation_cursor() {
    // Destroyed at the end with the shapes it holds.
    static FaceTriangulationCursor c;
    return c;
}

void cursor_mesh_face(bool remesh_switch) {
    FaceTriangulationCursor &c = triangulation_cursor();
    c.triangulation = BRep_Tool::Triangulation(c.face, c.location);
    // With the switch on, a stored mesh is replaced only when it is coarser than asked: 0.5
    // against 0.1 is remeshed, 0.05 is kept. The triangulation can still be null afterwards.
    if (c.triangulation.IsNull() || (remesh_switch && c.triangulation->Deflection() > c.deflection)) {
        mesh(c.face, c.deflection);
        c.triangulation = BRep_Tool::Triangulation(c.face, c.location);
    }
}

void cursor_first_pass() {
    FaceTriangulationCursor &c = triangulation_cursor();
    // The tables are keyed by node number alone, so values of the previous face would mix into
    // this one.
    std::memset(c.node_sums, 0, sizeof c.node_sums);
    std::memset(c.node_counters, 0, sizeof c.node_counters);
    c.edge_table.clear();
    c.edge_table.reserve(size_t(3 * c.triangle_count));
    for (int t = 1; t <= c.triangle_count; ++t) {
        int nodes[3];
        triangle_nodes(c, t, nodes);
        if (node_too_high(nodes)) continue;
        double corners[3][3], n[3];
        triangle_corners(c, nodes, corners);
        triangle_normal(corners, n);
        if (c.normal_mode == 0) {
            for (int node : nodes) {
                for (int i = 0; i < 3; ++i) c.node_sums[node][i] += n[i];
                // Adding 3 per triangle makes the average at most a third of unit length: two
                // normals (0,0,1) sum to (0,0,2), and over 6 that gives (0,0,1/3).
                c.node_counters[node] += 3;
            }
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            // Both triangles at an edge reach the same entry, as the key ignores direction. The
            // earliest leaves its normal in first, a later one in other.
            FaceTriangulationCursor::EdgeEntry &e = c.edge_table[edge_key(nodes[k], nodes[(k + 1) % 3])];
            copy3(n, e.count == 0 ? e.first : e.other);
            ++e.count;
        }
    }
}

int cursor_deliver(TriangleRecord *out, bool strict) {
    FaceTriangulationCursor &c = triangulation_cursor();
    if (c.triangle_index >= c.triangle_count) return 0;
    int nodes[3];
    triangle_nodes(c, ++c.triangle_index, nodes);
    if (strict && node_too_high(nodes)) return 0;
    triangle_corners(c, nodes, out->corners);
    double n[3];
    triangle_normal(out->corners, n);
    if (c.normal_mode == 0) {
        // A node beyond the tables gets the triangle's own normal, a third
        // as long as the others.
        for (int k = 0; k < 3; ++k) {
            const int node = nodes[k];
            for (int i = 0; i < 3; ++i)
                out->own_normals[k][i] = node < kMaxTriangleNode && c.node_counters[node]
                                             ? c.node_sums[node][i] / c.node_counters[node]
                                             : n[i] / 3.0;
        }
        // Edge flags and neighbour normals stay as they came in, because this mode fills no edge
        // table.
        return 1;
    }
    for (int k = 0; k < 3; ++k) {
        const int a = nodes[k], b = nodes[(k + 1) % 3];
        // The first pass made no entry for such an edge, so it is treated as a boundary with the
        // triangle's own normal on both sides.
        if (a >= kMaxTriangleNode || b >= kMaxTriangleNode) {
            copy3(n, out->own_normals[k]);
            copy3(n, out->neighbour_normals[k]);
            out->edge_flags[k] = 1;
            continue;
        }
        const FaceTriangulationCursor::EdgeEntry &e = c.edge_table[edge_key(a, b)];
        // Finds which stored normal is this triangle's. With first (0,0,1), other (1,0,0) and n
        // (1,0,0), the else branch takes other as its own and first as the neighbour's.
        if (distance3(n, e.first) < 1e-7) {
            copy3(e.first, out->own_normals[k]);
            copy3(e.count >= 2 ? e.other : n, out->neighbour_normals[k]);
        } else {
            copy3(e.first, out->neighbour_normals[k]);
            copy3(e.count >= 2 ? e.other : n, out->own_normals[k]);
        }
        // The table covers one face, so an edge that two faces share, used once in each, is
        // flagged in both.
        out->edge_flags[k] = e.count <= 1 ? 1 : 0;
    }
    return 1;
}

int cursor_edge_polyline(int *delivered, int *count, double (*points)[3], int max) {
    FaceTriangulationCursor &c = triangulation_cursor();
    if (!c.edges.More()) return 0;
    const TopoDS_Shape &edge = c.edges.Current();
    if (!edge.IsNull() && !c.triangulation.IsNull()) {
        // The polygon holds node numbers of this very triangulation, so the boundary points
        // coincide with triangle corners. An edge without a polygon still counts as delivered,
        // with no points added.
        Handle(Poly_PolygonOnTriangulation) polygon =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edge), c.triangulation, c.location);
        if (!polygon.IsNull()) {
            const gp_Trsf &t = c.location.Transformation();
            const TColStd_Array1OfInteger &nodes = polygon->Nodes();
            for (int k = nodes.Lower(); k <= nodes.Upper() && *count < max; ++k) {
                gp_Pnt p = c.triangulation->Node(nodes(k));
                p.Transform(t);
                points[*count][0] = p.X();
                points[*count][1] = p.Y();
                points[*count][2] = p.Z();
                ++*count;
            }
        }
    }
    // Only now, since edge refers to the explorer's current shape.
    c.edges.Next();
    *delivered = 1;
    return 1;
}

namespace {

// Opens the next face of the face list for a walk; 0 when the list is used
// up or the face has no triangulation (the walk goes on with the next face
// at the next call).
int open_next_face(bool triangles) {
    FaceTriangulationCursor &c = triangulation_cursor();
    if (c.faces.IsNull() || c.face_index >= c.faces->Length()) return 0;
    const TopoDS_Shape &shape = c.faces->Value(++c.face_index);
    // Equal counters mark the face as used up. With the face index already moved on, a face that
    // fails below is passed over and the next call opens the following one.
    c.triangle_index = c.triangle_count = 0;
    if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE) return 0;
    c.face = TopoDS::Face(shape);
    cursor_mesh_face(shape_parameters().remesh != 0);
    if (c.triangulation.IsNull()) return 0;
    c.triangle_count = c.triangulation->NbTriangles();
    if (triangles) {
        cursor_first_pass();
    } else {
        c.edges.Init(c.face, TopAbs_EDGE);
    }
    c.triangle_index = 0;
    return c.triangle_count > 0 ? 1 : 0;
}

// One triangle of the cursor into the caller's arrays (edge flags and
// neighbour normals in and out); face_only keeps to the open face.
int deliver_triangle(bool face_only, double corners[3][3], int edge_flags[3], double own[3][3],
                     double neighbour[3][3]) {
    // Flags and neighbour normals are copied in first because cursor_deliver leaves them unset in
    // normal mode 0; the caller then gets its own values back.
    TriangleRecord r;
    std::memcpy(r.edge_flags, edge_flags, sizeof r.edge_flags);
    std::memcpy(r.neighbour_normals, neighbour, sizeof r.neighbour_normals);
    if (!cursor_deliver(&r, face_only)) return 0;
    std::memcpy(corners, r.corners, sizeof r.corners);
    std::memcpy(edge_flags, r.edge_flags, sizeof r.edge_flags);
    std::memcpy(own, r.own_normals, sizeof r.own_normals);
    std::memcpy(neighbour, r.neighbour_normals, sizeof r.neighbour_normals);
    return 1;
}

}  // namespace

extern "C" {

int shape_triangulation_begin(int shape_id, int normal_mode, double deflection) {
    try {
        const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
        if (!shape) return 0;
        FaceTriangulationCursor &c = triangulation_cursor();
        // Drops stored meshes, so that each face is meshed anew at this deflection.
        BRepTools::Clean(*shape);
        c.faces = new TopTools_HSequenceOfShape;
        for (TopExp_Explorer e(*shape, TopAbs_FACE); e.More(); e.Next()) c.faces->Append(e.Current());
        c.normal_mode = normal_mode;
        c.deflection = deflection;
        c.face_index = 0;
        // No face is open yet: equal counters make the first triangle call open one.
        c.triangle_index = c.triangle_count = 1;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int face_triangulation_begin(int face_id, int normal_mode, double deflection) {
    FaceTriangulationCursor &c = triangulation_cursor();
    c.normal_mode = normal_mode;
    try {
        TopoDS_Face face;
        if (!take_face(face_id, &face)) return 0;
        BRepTools::Clean(face);
        c.face = face;
        c.deflection = deflection;
        cursor_mesh_face(shape_parameters().remesh != 0);
        if (c.triangulation.IsNull()) return 0;
        ShapeParameters &p = shape_parameters();
        if (c.triangulation->Deflection() > p.largest_deflection) p.largest_deflection = c.triangulation->Deflection();
        // Faces of 1024 triangles or more are meshed coarser until they fit.
        for (int pass = 0; pass < 1023 && c.triangulation->NbTriangles() >= kMaxTriangleNode; ++pass) {
            const int before = c.triangulation->NbTriangles();
            // Without this the mesher could keep the finer mesh it finds in the face.
            BRepTools::Clean(c.face);
            c.deflection *= 2.0;
            mesh(c.face, c.deflection);
            c.triangulation = BRep_Tool::Triangulation(c.face, c.location);
            if (c.triangulation.IsNull()) return 0;
            // An unchanged count means that doubling no longer helps, as on a flat face with many
            // straight edges.
            if (c.triangulation->NbTriangles() == before) break;
        }
        // Edges and triangles are set up together, so one begin serves both face_triangle_next and
        // face_boundary_next.
        c.edges.Init(c.face, TopAbs_EDGE);
        c.triangle_index = 0;
        c.triangle_count = c.triangulation->NbTriangles();
        cursor_first_pass();
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int face_triangle_next(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]) {
    try {
        return deliver_triangle(true, corners, edge_flags, own, neighbour);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int shape_triangle_next(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]) {
    try {
        FaceTriangulationCursor &c = triangulation_cursor();
        if (c.triangle_index >= c.triangle_count && !open_next_face(true)) return 0;
        // Not strict: this walk does not coarsen its faces, so a triangle with nodes beyond the
        // tables is still delivered, with its own normal standing in.
        return deliver_triangle(false, corners, edge_flags, own, neighbour);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int shape_boundary_next(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    *delivered = 0;
    try {
        FaceTriangulationCursor &c = triangulation_cursor();
        // A face gives all its edges before the walk moves on, also when it
        // has more edges than triangles.
        if (c.triangle_index >= c.triangle_count && !c.edges.More() && !open_next_face(false)) return 0;
        // The triangle index doubles as a call counter here. A face of 12 triangles and 4 edges
        // gives 4 edge deliveries, then 8 calls that return 1 with delivered 0, so the caller must
        // test delivered.
        ++c.triangle_index;
        cursor_edge_polyline(delivered, count, points, kPolylineMax);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int face_boundary_next(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    *delivered = 0;
    try {
        // Unlike in the shape walk, a return of 1 here means an edge was delivered, though its
        // count may be 0.
        return cursor_edge_polyline(delivered, count, points, kPolylineMax);
    } catch (const Standard_Failure &) {
        return 0;
    }
}
}
