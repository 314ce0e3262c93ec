// The polygon operations on planar items, computed with the clipping
// engine in the plane of one profile: the boolean of two surfaces and the
// punching of surfaces, solids and irregular solids by punch polygons. A
// rotation turns the profile's normal onto the engine's depth axis (y); the
// profiles become engine regions in the (x, z) plane of that working frame,
// the engine combines them carrying side bits, source ids and pens, and the
// result regions become new items of the same kind, placed back in the
// plane they came from.
//
// A profile (ProfileLayout) is n points with n pen words, the pen word of an
// entry being the pen of the edge that starts there and -1 ending a
// contour: the outer contour's points (its last pen -1 when holes follow,
// with a copy of that last point with its real pen as the list's last
// entry); then each hole's points, its first point again with -1 and, when
// another hole follows, the outer contour's last point again with -1.
#pragma once

#include <vector>

#include "hiddenline/polygon/clip_records.h"

struct ItemRecord;
struct ItemList;

// The working frame of a plane: a row-major rotation M that turns the unit
// normal onto (0, 1, 0), and the depth y' of the plane.
struct PolyFrame {
    double m[3][3];
    double depth;
};

// M and the depth for a unit normal and a point of the plane.
void poly_plane_rotation(const double normal[3], const double point[3], PolyFrame *frame);
// p' = M p and p = M^T (x', depth, z').
void poly_to_frame(const PolyFrame &frame, const double p[3], double out[3]);
void poly_from_frame(const PolyFrame &frame, double x, double z, double out[3]);

// The region of a profile in the frame, outer contours counter-clockwise
// and holes clockwise; source ids first_id, first_id + 1 ... per entry.
// *region null (and 1) when the plane is seen edge-on or the outer contour
// has fewer than three distinct points. 0 with message (16, 11) when a
// contour's orientation cannot be computed, or when a record cannot be had.
int poly_profile_to_region(const PolyFrame &frame, const double normal[3], const double *points, const int *pens,
                           int n, int first_id, ClipRegion **region);
// Adds a point to a contour being built (normal build: at the end of the
// ring; reversed: right after the first vertex); a point within ten eps of
// the last one added only raises that vertex's count and takes the pen.
// 0 when a record cannot be had.
int poly_contour_add_point(ClipContour *contour, const double point[3], int pen, int source_id, int reversed);
// Finishes a contour: a reversed build gets its pens moved back onto the
// edges' start vertices, and a closing point that repeats the first is
// merged into it. 0 when fewer than three vertices remain.
int poly_contour_close(ClipContour *contour, int reversed);

// A · B for the operation (0 union, 1 A minus B, 2 intersection), carrying
// side bits and source ids (A is Q, B is P). 1 and the outer regions with
// their holes (null when nothing is left); *b_used 1 when B reached the
// result. 0 when the engine failed. The operands are left for the caller
// to release.
int poly_boolean_regions(ClipRegion *a, ClipRegion *b, int operation, ClipRegion **result, int *b_used);

// Reads a punch array (a kernel array of count 28-byte point-and-marker
// records: -1 ends a run, -2 stands for default_pen, anything else is a pen
// word) whose runs chain into closed contours, the first the outer one, in
// as many passes as it needs; the result is a profile of exactly count
// entries. 0 with message (16, 9) when the runs do not close.
int poly_read_punch_array(int handle, int count, int default_pen, std::vector<double> *points,
                          std::vector<int> *pens);
// The punch polygons as a region in the frame, facing away from the viewer
// of the frame; none when they are seen edge-on. 0 with message (16, 75)
// when they have no normal, or when the array cannot be read.
int poly_tools_to_region(const PolyFrame &frame, int handle, int count, int default_pen, int first_id,
                         ClipRegion **region);

// New items (not in any workspace, id 0) of the template's kind from result
// regions: the template's layer, leading words, membership word, index
// names and attribute area; the regions' contours as the profile. Solids
// and irregular solids write side values when the template has them or
// side_flag is set: side_value for edges made by the punch (source id
// beyond the template's points), the template's value for its own edges,
// else first_pen. 1 and *item; 0 when memory runs out.
int poly_make_surface(const ItemRecord *templ, const ClipRegion *region, const PolyFrame &frame, ItemRecord **item);
int poly_make_solid(const ItemRecord *templ, const ClipRegion *region, const PolyFrame &frame, int side_flag,
                    int first_pen, int side_value, ItemRecord **item);
int poly_make_irregular(const ItemRecord *templ, const ClipRegion *first, const ClipRegion *second,
                        const PolyFrame &frame1, const PolyFrame &frame2, int side_flag, int first_pen,
                        int side_value, ItemRecord **item);

// The boolean of two surfaces by id: *replaced gets both inputs with the
// items joined to them, *made the new surfaces. 0 with messages (16, 71) to
// (16, 74) for a bad operation or operand, or when the engine failed.
int poly_surface_boolean(int id_a, int id_b, int operation, ItemList **replaced, ItemList **made);
// Punches the punch polygons out of every visible surface, solid and
// irregular solid of an index (kind 3 PARTITION, 4 BACKGROUND, 5 FOREGROUND
// then PARTITION, 6 FOREGROUND, 7 the named index) from the start position:
// the cut items, their replacements one for one, and the items that
// vanished. 1 done (also after a user break, with nothing changed); 0 when
// a punch failed.
int poly_punch_index(int kind, int start, int name_length, const char *name, int handle, int count,
                     int side_flag, int side_value, ItemList **replaced, ItemList **made, ItemList **removed);
// Punches one item; the item may be left unchanged. 0 when the punch of an
// irregular solid reached only one of its profiles, or memory ran out.
int poly_punch_item(ItemRecord *item, int handle, int count, int side_flag, int side_value, ItemList **replaced,
                    ItemList **made, ItemList **removed);
// Pairs the result regions of an irregular solid's two profiles by their
// source ids; regions without a partner are released.
void poly_pair_regions(ClipRegion **first, ClipRegion **second, ClipRegion **paired_first,
                       ClipRegion **paired_second);
// 1 when contour c2 of the second profile follows c1 of the first by source
// ids (c2 then starts at the matching vertex).
int poly_contours_match(const ClipContour *c1, ClipContour *c2);
