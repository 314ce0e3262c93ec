// Euler operators and record inquiries by instance id and record ids, in
// world coordinates: points given are brought into the definition with the
// inverse placement, points returned are taken out with the placement;
// normals likewise with the normal matrices. Every entry takes its
// arguments by pointer and ends with an error flag that it clears on entry
// and sets to 1 (after a message) on any failure; nothing is rolled back.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

void ufo_mvfs(const int32_t *id, int32_t *vertex, const double point[3], int32_t *shell, int32_t *face,
              int32_t *err);
// An edge id below 1 means none (a new edge from an isolated vertex).
void ufo_mev(int32_t id, int32_t vertex, int32_t side, int32_t edge,
             int32_t *new_vertex, const double point[3], int32_t *new_edge, int32_t tag, int32_t *err);
void ufo_mef(int32_t id, int32_t v1, int32_t side1, int32_t e1, int32_t v2,
             int32_t side2, int32_t e2, int32_t *new_edge, int32_t tag, int32_t *new_face,
             int32_t *err);
void ufo_mekr(const int32_t *id, const int32_t *v1, const int32_t *side1, const int32_t *e1, const int32_t *v2,
              const int32_t *side2, const int32_t *e2, int32_t *new_edge, const int32_t *tag, int32_t *err);
void ufo_semv(int32_t id, int32_t edge, int32_t *new_vertex, const double point[3], int32_t *new_edge,
              int32_t *err);
void ufo_kef(int32_t id, int32_t edge, int32_t face, int32_t *err);
// Kills the edge; its end vertex goes as the operator's rule decides.
void ufo_kejv(const int32_t *id, const int32_t *edge, int32_t *err);
void ufo_kev(int32_t id, int32_t vertex, int32_t edge, int32_t *err);
// Face f1's loop becomes a ring of face f2.
void ufo_kfmrg(const int32_t *id, const int32_t *f1, const int32_t *f2, int32_t *err);

// The edge's shell, loops, their faces, wings, ends, tag and class word.
void ufo_inq_edge(const int32_t *id, const int32_t *edge, int32_t *shell, int32_t *nloop, int32_t *ploop,
                  int32_t *nface, int32_t *pface, int32_t *pccw, int32_t *nccw, int32_t *pcw, int32_t *ncw,
                  int32_t *vstart, int32_t *vend, int32_t *tag, int32_t *class_word, int32_t *err);
// The two faces of an edge with their world normals (0, 0, 0 without a
// plane).
void ufo_inq_edge_faces(const int32_t *id, const int32_t *edge, int32_t *vstart, int32_t *vend, int32_t *nface,
                        int32_t *pface, double normal1[3], double normal2[3], int32_t *err);
// The vertex's shell, world point, an edge at it and its class word.
void ufo_inq_vertex(const int32_t *id, const int32_t *vertex, int32_t *shell, double point[3], int32_t *edge,
                    int32_t *class_word, int32_t *err);
// Around vertex from edge, the next edge between the two tagged faces of
// edge; all outputs 0 (no error) when there is none.
void ufo_inq_intersection_edge(const int32_t *id, const int32_t *edge, const int32_t *vertex, int32_t *out_edge,
                               int32_t *out_vertex, double point[3], int32_t *face1, int32_t *face2,
                               int32_t *tag, int32_t *err);
// One step around vertex from edge (sense 1 counter-clockwise, 0 clockwise).
void ufo_edge_from_edge(const int32_t *id, const int32_t *edge, const int32_t *vertex, const int32_t *sense,
                        int32_t *out_edge, int32_t *far_vertex, double point[3], int32_t *nface, int32_t *pface,
                        int32_t *tag, int32_t *err);
// Stores the face's plane normal (given in world coordinates).
void ufo_set_face_plane(const int32_t *id, const int32_t *face, const double normal[3], int32_t *err);
// Sets the face tag and raises the definition's highest face tag to it.
void ufo_set_face_tag(int32_t id, int32_t face, int32_t tag, int32_t *err);
void ufo_set_edge_tag(const int32_t *id, const int32_t *edge, const int32_t *tag, int32_t *err);

// Record-level steps around a vertex (no instance). 1 with the next edge
// around v from e in the sense given; 0 silently when v is not an end of
// e, e has no wing there or a record is missing.
int brep_edge_from_edge(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense, BrepEdge **next,
                        BrepLoop **nloop, BrepLoop **ploop, BrepVertex **far, const double **far_point);
int brep_edge_from_edge_vertex(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense,
                               BrepEdge **next, BrepVertex **far, const double **far_point);
// Walks round v from e across tagged (smooth) edges to an edge of face f:
// 1 with *found 1 there, 1 with *found 0 at an untagged edge, 0 with a
// message when a step fails.
int brep_edge_to_face(const SolidDefinition *def, const BrepEdge *e, int32_t f, int32_t v, int sense,
                      int *found);
// One new edge between two vertices of one face: a new face (with normal
// n, ring transfer and face tag) when they share a loop, else the two
// loops are joined.
int brep_join_vertices(SolidDefinition *def, BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2,
                       BrepEdge *e2, const double n[3], int32_t face_tag, BrepEdge **new_edge,
                       BrepFace **new_face);
// Removes edge e at its end v with everything that hangs from v: the edges
// met around v are killed with the faces on their far side (struts hanging
// from v are pruned first, from their far ends), face f is kept whichever
// side it lies on, then e itself goes. 1 when e is gone; 0 with a message
// when a record is missing or an operator fails.
int brep_prune_vertex(SolidDefinition *def, BrepEdge *e, BrepVertex *v, BrepLoop *l, int32_t f);
