// The collectors of the items that are polygons in the model: surfaces
// (type 1), solids extruded from a profile (type 2) and irregular solids
// between a bottom and a top profile (type 13). Each copies the item into
// the scene as face objects with the pen of every edge, the facing of each
// face, its shade index, and hands them to the face adder.
#pragma once

#include "hiddenline/hl_records.h"

struct ItemRecord;

// What a collector gives back for one item: its objects, the box of its
// faces, its polyline segments, the box of its lines, its pipe axes and its
// collection status.
struct HlItemOut {
    HlObject *objects = nullptr;
    double face_min[3], face_max[3];
    HlEdge *segments = nullptr;
    double line_min[3], line_max[3];
    HlPipeAxis *axes = nullptr;
    int status = 0;
};

// Empties a 3D box (x, y, z minima and maxima).
void hl_box3_empty(double lo[3], double hi[3]);

// A surface: 1 done or skipped (fewer than 3 vertices: reported unless
// messages are suppressed), 0 memory exhausted or a contour without
// orientation (message (16, 11)).
int hl_collect_surface(const ItemRecord *item, int shading, HlItemOut *out);

// A solid or irregular solid; culling (remove_hidden) marks the faces of a
// closed solid that face away so that the face adder drops them. Results as
// for hl_collect_surface.
int hl_collect_solid(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);

// The orientation of a closed point list about the normal: 1 with *orien 1
// when it runs clockwise about it, 0 when the points give no area.
int hl_contour_orientation(const double (*points)[3], int count, const double normal[3], int *orien);

// Widens the item's face box by the object's depth range and first contour.
void hl_widen_face_box(HlItemOut *out, const HlObject *object);

// Ends a collector: the clip code of the face box (outside: every object
// released, 1), then the face adder with that code over the box's depth
// range; a section face added sets status 2. 1 done, 0 failure.
int hl_finish_item_faces(int item_type, int section, int hatch_number, HlHatchFrame *hatch, HlItemOut *out);
// The part of that after the collector's own tests, for the item's objects
// (at least one): the clip code of the face box with the window tests of
// code (outside: every object released, 1), then the face adder with that
// code over the box's depth range (normal and point the plane that cuts
// tee faces, null for none; hatch_number and hatch the section faces'
// hatching); a section face added sets status 2. 1 done, 0 failure.
int hl_clip_and_add_faces(HlItemOut *out, int code, int section, int item_type, const double *normal,
                          const double *point, int hatch_number, HlHatchFrame *hatch);
