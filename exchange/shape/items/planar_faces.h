// Planar faces bounded by the edges of shapes already made: an outline
// with one hole, and the placed copy of a closed outline.
#pragma once

extern "C" {
// The planar face whose outline is every edge of the shape outer_id (in
// the export list) and whose hole is every edge of the shape hole_id (in
// the active list), into the export list; *id its id. 1 made; 0 when a
// shape is missing or the outline is not closed and planar.
int planar_face_with_hole(int outer_id, int hole_id, int *id);
// The planar face bounded by every edge of the shape shape_id (in the
// export list) placed by the placement values (translation flag and
// translation, axes flag and the 3 x 3 axes row by row, scale factors),
// into the target list; *id its id. 1 made; 0 when the shape is missing
// or its edges make no closed planar outline.
int planar_face_from_shape(int shape_id, int translation_present, const double translation[3], int axes_present,
                           const double axes[9], const double scale[3], int *id);
}
