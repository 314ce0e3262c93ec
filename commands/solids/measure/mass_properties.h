// Area, length, volume and mass properties of model items that are
// polygons (surfaces, extruded solids, irregular solids), of pipes and
// arcs, and of polygons of point variables. Every integral is a surface
// integral over plane triangles (the divergence theorem for volumes and
// moments) with the four-point rule that is exact for cubic integrands.
#pragma once

#include "modeller/explore/solid_measure.h"
#include "model/store/item_record.h"

extern "C" {
// The orientation of a planar polygon of count points against normal:
// *flag 1 when it runs clockwise seen from the normal's tip, 0 when it
// runs counter-clockwise. Returns 0 (flag unchanged) when the polygon has
// no usable vertex. Trailing copies of the first point are a closed
// polygon's repeat.
int face_orien(const double *points, const double normal[3], int count, int *flag);
}

// Integrates a polygon with holes into sums: the loops are split at the
// negative markers (the invisible bridges to and from each hole), the
// first is the outline, the others holes, whichever way they run. With solid set
// the polygon is a bottom face whose top face is top (count points) or, when
// top is null, the polygon moved by thickness, joined by side walls; then
// the volume and moment sums are those of the closed solid. Every
// coordinate (and the thickness) is multiplied by unit first.
void mass_solid(const double *points, const double *top, const double bottom_normal[3], const double top_normal[3],
                const double thickness[3], const int *markers, int count, bool solid, const MeasureFlags &flags,
                double unit, MassSums *sums);

// The sums of a surface (1), solid (2) or irregular solid (13) item; false
// for any other type or an item whose points cannot be read.
bool polygon_item_sums(const ItemRecord *item, const MeasureFlags &flags, double unit, MassSums *sums);

// The length of an item in model units: the visible edges of a surface
// (those whose marker is positive), the drawn segments of a vector series,
// a pipe's axis, an arc, a bend's centre line, a tee's branch. False for
// other types.
bool item_length(const ItemRecord *item, double *length);

// The volume of a straight or conical pipe (4, 5), a cut reducer (6), a
// dished end (7), a bend (8) or a tee's branch (9) in the unit; false for
// other types.
bool pipe_item_volume(const ItemRecord *item, double unit, double *volume);

// The polygon of point variables: first <= 0 the variables P|first| on,
// first > 0 the elements of the point array name from first on, count of
// them, missing ones skipped. The area (positive either way round) and
// the length along the points; false when no point exists.
bool point_polygon_area(int first, int count, const char *name, double unit, double *area);
bool point_polygon_length(int first, int count, const char *name, double *length);
