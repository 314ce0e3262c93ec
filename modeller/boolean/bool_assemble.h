// The assembly stage of the boolean engine: the shells and pieces of each
// cut operand whose class has the wanted sign are copied into the result
// definition uptr_c (whole shells at once, pieces face by face with a
// flood fill), their winged-edge links rebuilt (reversed for the second
// operand of a difference), and the pairs of cut faces along each
// intersection loop glued together, merging faces that became coplanar
// neighbours.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Copies the shells (selector x shell class > 0) and the pieces (seed face
// with selector x face class > 0 in a shell of class 0) of def into
// uptr_c, creating it on first need. With reverse every copy is turned
// inside out; with section a copied face of a piece whose class is not
// positive gets class -5. Returns 1, or 0 with a message.
int ANALYSE(SolidDefinition *def, int selector, int reverse, int section);

// The copy ANALYSE makes of the first operand, made in place: def keeps
// the shells and pieces it would copy (selector as for ANALYSE, never
// reversed), loses the rest, and every further kept piece of a cut shell
// gets a shell of its own; the kept records lose the marks a copy would
// not carry and the boxes of the split shells and of def are set again.
// Returns 1, or 0 with a message.
int bool_keep_in_place(SolidDefinition *def, int selector);
// Copies face src of def into new face dst of shell of uptr_c: its loops,
// the edges and vertices not yet copied, its plane (times normal_scale)
// and its box. Returns 1 or 0 with a message.
int ANFACE(SolidDefinition *def, BrepShell *shell, BrepFace *src, BrepFace *dst, double normal_scale);

// Copies the whole shell src of def into new shell dst of target (faces,
// loops, edges, vertices, planes times normal_scale, boxes); TIDY then
// rebuilds the links. Returns 1 or 0 with a message.
int bool_copy_shell(SolidDefinition *def, SolidDefinition *target, BrepShell *src, BrepShell *dst,
                    double normal_scale);

// Adds to def a copy of every shell carried by M (points) and N (plane
// normals) with its loops reversed, so that a reflection keeps the copy's
// faces pointing outwards; face tags of the copies lie above def's highest
// tag, face and edge class words are kept (the glue pairs of a mirror).
// Returns 1 or 0 with a message.
int bool_mirror_copy_shells(SolidDefinition *def, const double m[16], const double n[9]);

// Gives the records of new shell dst of target (copied from def) their
// vertex edges, loops and wings through the copy links, swapping sides
// with reverse. Returns 1 or 0 with a message.
int TIDY(SolidDefinition *def, SolidDefinition *target, BrepShell *dst, int reverse);

// The first two faces of def whose class word is value; 0 when fewer than
// two exist.
int TAGFACE(const SolidDefinition *def, int32_t value, BrepFace **first, BrepFace **second);
// The first edge of face f (loops and edges in order) whose class word is
// value, with its loop; 0 when none.
int TAGEDGE(const SolidDefinition *def, const BrepFace *f, int32_t value, BrepLoop **loop, BrepEdge **edge);

// Glues the face pairs of class 1 to n of def. Returns 1 (also after a
// break) or 0 with a message.
int GLUE(SolidDefinition *def, int n, int glue_flag);
// Glues faces f1 and f2 (same class, coincident opposite loops): both go
// and their neighbours are stitched along the loop. Returns 1 or 0.
int bool_glue_faces(SolidDefinition *def, BrepFace *f1, BrepFace *f2, int glue_flag);

// Clean-up around edge e after a stitch: a bridge edge goes, a tagged edge
// only loses its tag, an edge between coplanar faces goes with one face,
// and vertices left between two collinear edges or at dangling edges go
// (unless exempt). Returns 1 or 0 with a message.
int bool_coplanar_merge(SolidDefinition *def, BrepEdge *e, int tag_flag, int glue_flag, BrepVertex *exempt);
