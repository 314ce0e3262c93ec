// Builders of the modeller's primitive bodies from Euler operators, each
// faceted by the caller's counts: cylinders, cones and reducers, dished
// ends and ellipsoids, tori and torus sections, extrusions of a profile
// with through-holes, and the square lamina that split and section cut
// with. Every builder except the lamina's makes a new instance (the next
// id, from 101 up), writes its id to *id as soon as it exists and leaves
// it in ufo_state.ufo_current. The call sequences fix the record ids.
//
// Result: 1 done; 0 failed after a message (the partial instance is
// released, ufo_current cleared and *id set to 0). When the break key
// stops a builder, the partial instance is released quietly and it
// returns 1 with *id 0: a success without a solid.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Primitive body types (the first argument of ufo_build_cone; the
// extrusion builders are types 29 and 30).
enum BodyType { kBodyReducer = 26, kBodyCone = 27, kBodyCylinder = 28, kBodyRegular = 29, kBodyIrregular = 30 };

// Cylinder (28: r1 = r2), cone (27: c2 is the apex, r2 unused) or reducer
// (26: q is the negated axis direction, turned to run from c1 towards c2
// when it points the other way; the centres may lie off the axis), faceted with max(count, 4) sides. Faces: the cap at c1 (tag 1),
// the sides (tag 2), the cap at c2 (tag 3, not for a cone).
int ufo_build_cone(int type, int count, const double axis[3], double r1, const double c1[3], double r2,
                   const double c2[3], int32_t *id);
// Hemi-ellipsoid (whole 0: flat base through the centre, pole at centre +
// b along the axis) or ellipsoid (whole 1), radius a across the axis and
// b along it; count1 latitude steps (rounded up to even), count2 steps
// around (hemi-ellipsoid only; at least 4, even).
int ufo_build_dished_end(const double centre[3], const double axis[3], double a, double b, int whole, int count1,
                         int count2, int32_t *id);
// Torus (whole 1) or torus section from start to end point (whole 0)
// about the axis through centre: tube radius a, bend radius b, sweep_count
// steps along the bend and tube_count around the tube (each at least 4
// for a whole torus). A section turns the short way from start to end
// (a half turn clockwise about the axis); every face looks outwards.
int ufo_build_torus(const double centre[3], const double axis[3], const double start[3], const double end[3],
                    double a, double b, int whole, int sweep_count, int tube_count, int32_t *id);
// A prism over n bottom points to n top points (relative to origin; the
// instance is placed by the translation to origin). With outer null it is
// an outer body; with outer the definition of the outer body just built,
// it is a through-hole of it.
int create_regular(int n, const SolidDefinition *outer, const double origin[3], const double bottom_normal[3],
                   const double (*bottom)[3], const double top_normal[3], const double (*top)[3], int32_t *id);
// An extrusion whose top points may coincide with their bottom points or
// with the previous top point (down to one apex): top_face 0 when the top
// profile has no area (no top face is made). Holes as create_regular, with
// the outer body built by create_irregular.
int create_irregular(int n, const SolidDefinition *outer, int top_face, const double origin[3],
                     const double bottom_normal[3], const double (*bottom)[3], const double top_normal[3],
                     const double (*top)[3], int32_t *id);
// The lamina for the plane n.X = d spanning the box min-max enlarged by
// half its size: two faces on one loop, the marked one (class word 1,
// tag 1) the cutting face. *out is a new bare definition the caller frees.
int ufo_build_split_plane(const double n[3], double d, const double min[3], const double max[3],
                          SolidDefinition **out);
