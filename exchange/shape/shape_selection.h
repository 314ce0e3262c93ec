// The selected shape and its walks: the edge walk (over the shape's edges,
// or face by face in face mode), the bounding box of the edge walk, the
// isolines of one face or of a shape's faces one after another, the copy
// of a shape into the export and all-shapes lists, and the state that the
// polyline walks (polyline_walks.cpp) deliver from.
#pragma once

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Face.hxx>

#include <vector>

#include "exchange/shape/face_isolines.h"

struct ShapeSelection {
    // Outside face mode an edge shared by two faces is walked once: the
    // edges already met are kept.
    TopExp_Explorer edge_walk;
    TopTools_MapOfShape edges_met;
    TopExp_Explorer face_walk;
    int face_mode = 0;
    int current_face_id = 0;
    TopoDS_Face current_face;
    Handle(Geom_Surface) current_face_surface;
    // The last curve the edge walk delivered, and the picked copy.
    Handle(Geom_Curve) last_curve;
    int last_id = 0;
    Handle(Geom_Curve) picked_curve;
    Handle(Geom_Surface) picked_surface;
    int picked_id = 0;
    // The edge and the face the last pick chose (0 before the first).
    int picked_edge_id = 0, picked_face_id = 0;
    // The isoline list of one face and its cursor.
    std::vector<Polyline> isolines;
    size_t iso_cursor = 0;
    int iso_valid = 0;
    int iso_u = 2, iso_v = 2;
    double iso_deflection = 0.0;
};

ShapeSelection &shape_selection();
// Moves the edge walk to its next edge (outside face mode, the next edge
// not met before).
void edge_walk_advance();

extern "C" {
int shape_select(int shape_id);
int shape_select_first_face(int shape_id);
int edge_walk_bounding_box(double min[3], double max[3]);
int shape_isoline_walk_begin(int shape_id, int n_u, int n_v, double deflection);
int face_isolines_compute(int face_id, int n_u, int n_v, double deflection);
void export_list_append_shape(int shape_id, int purge);
void all_shapes_append_shape(int shape_id, int purge);
void section_result_list_new(void);
// The C entries of the selection: the sample count follows the display's
// full-circle segments (at least 16).
int SAL_SelectShape(int shape_id);
int SAL_SelectShapeFaces(int shape_id);
int sal_shape_bounding_box(int shape_id, double min[3], double max[3]);
int SAL_ComputeFaceIsolines(const struct ItemRecord *item);
int SAL_BeginShapeIsolines(const struct ItemRecord *item);
int SAL_BeginShapeTriangulation(const struct ItemRecord *item, int normal_mode);
int SAL_BeginFaceTriangulation(const struct ItemRecord *item, int normal_mode);
int SAL_NextFaceTriangle(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);
int SAL_GetFaceTriangulation(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);
}

// The shape id an item of types 20 and 23-26 holds; 0 for other items.
int item_shape_id(const struct ItemRecord *item);
