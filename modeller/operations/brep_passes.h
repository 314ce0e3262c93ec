// Whole-solid passes run before an operation changes a solid: moving every
// vertex so that every face plane moves by one distance along its normal
// (with the boxes recomputed), and preparing a solid for mirroring about a
// plane (faces lying in the plane numbered in their class words, their
// holes made faces of their own).
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Moves vertex v so that each face plane around it moves by x along its
// normal; the new position goes into the vertex's point record and out.
// 1 done, 0 failed (with a message).
int brep_offset_vertex(SolidDefinition *def, BrepVertex *v, double x, double out[3]);
// Offsets every vertex of every shell by x and recomputes the face, shell
// and definition boxes. 1 done, 0 failed (vertices moved so far stay).
int brep_offset_vertices(SolidDefinition *def, double x);
// Recomputes face f's box from the points of its first loop. 1 done.
int brep_face_box_from_loop(SolidDefinition *def, BrepFace *f);
// 1 when the solid lies on one side of the plane through p with normal n
// (touching allowed): faces in the plane get class words 1, 2, ... and
// one edge of each the edge class -1; inner rings of such faces become
// faces of their own. *count is how many faces were numbered. 0 when the
// solid crosses the plane or a step failed.
int brep_mirror_prepare(SolidDefinition *def, const double n[3], const double p[3], int *count);
