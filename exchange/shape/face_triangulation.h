// The face triangulation cursor: the one work area in which the faces of a
// shape (or one face) are meshed and handed out triangle by triangle, each
// with its corners and either smoothed vertex normals (normal mode 0) or
// the triangle's normal with the normals of its neighbours across each
// edge (normal mode 1, with a flag for free edges). Node numbers of 1024 or
// more are not delivered: faces are meshed coarser until they fit.
#pragma once

#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Face.hxx>

#include <unordered_map>

constexpr int kMaxTriangleNode = 1024;

struct TriangleRecord {
    double corners[3][3];
    int edge_flags[3];
    double own_normals[3][3];
    double neighbour_normals[3][3];
};

struct FaceTriangulationCursor {
    Handle(TopTools_HSequenceOfShape) faces;
    int face_index = 0;
    TopoDS_Face face;
    Handle(Poly_Triangulation) triangulation;
    TopLoc_Location location;
    TopExp_Explorer edges;
    int triangle_index = 0;
    int triangle_count = 0;
    int normal_mode = 0;
    double deflection = 0.0;
    // Node sums and counters of normal mode 0, by node number.
    double node_sums[kMaxTriangleNode][3] = {};
    int node_counters[kMaxTriangleNode] = {};
    // The edges of normal mode 1, by the unordered pair of their nodes.
    struct EdgeEntry {
        int count = 0;
        double first[3] = {0, 0, 0};
        double other[3] = {0, 0, 0};
    };
    std::unordered_map<int, EdgeEntry> edge_table;
    // The isolines of the face-by-face isoline walk share the face list.
    int iso_u = 2, iso_v = 2;
};

FaceTriangulationCursor &triangulation_cursor();

// Meshes the cursor's face when it has no triangulation (or, with the
// re-mesh switch, a coarser one than the cursor's deflection), reading the
// triangulation again; mesher failures are swallowed.
void cursor_mesh_face(bool remesh_switch);
// The first pass of a newly opened face: clears the tables and gathers the
// normals of every triangle.
void cursor_first_pass();
// Fills the record of the triangle at the cursor's index and moves on; 0
// when there is none or (strict) when a node number is 1024 or more.
int cursor_deliver(TriangleRecord *out, bool strict);
// The polyline of the next edge of the current face on its triangulation:
// 1 and the points appended (count points, at most max) or 0 when the face
// has no further edge.
int cursor_edge_polyline(int *delivered, int *count, double (*points)[3], int max);

extern "C" {
int shape_triangulation_begin(int shape_id, int normal_mode, double deflection);
int face_triangulation_begin(int face_id, int normal_mode, double deflection);
int face_triangle_next(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);
int shape_triangle_next(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);
int shape_boundary_next(int *delivered, int *count, double (*points)[3]);
int face_boundary_next(int *delivered, int *count, double (*points)[3]);
}

// The caller's buffer of a boundary polyline holds this many points.
constexpr int kPolylineMax = 4096;
