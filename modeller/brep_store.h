// Creation, lookup and freeing of the records of a solid definition. Ids of
// block b (from 0, in creation order) are b*N+1 .. b*N+N; a free slot holds
// its negated id and, in its second word, the next free id of the kind.
// Freed slots are reused last-freed first. These routines only manage the
// records and the geometry they own; the Euler operators keep the links
// between records consistent.
#pragma once
#include "modeller/brep_records.h"

// A new zeroed definition, or null (with the out-of-memory message).
SolidDefinition *solid_definition_new();
// Frees every block of every kind and then the header; the use count is
// not consulted. Null is ignored.
void solid_definition_free(SolidDefinition *def);

// Appends a block of the kind at the tail of the definition's list and
// its index (block_count grows by one). 0 when the index cannot grow (out
// of memory, with the message); the block is then not linked.
int brep_link_block(SolidDefinition *def, int kind, RecordBlockLinks *block);

// The record with exactly that signed id, or null (id 0, no such block, or
// the slot holds another id). A negative id finds only a free slot. Never
// prints.
BrepShell *brep_find_shell(const SolidDefinition *def, int32_t id);
BrepFace *brep_find_face(const SolidDefinition *def, int32_t id);
BrepLoop *brep_find_loop(const SolidDefinition *def, int32_t id);
BrepEdge *brep_find_edge(const SolidDefinition *def, int32_t id);
BrepVertex *brep_find_vertex(const SolidDefinition *def, int32_t id);
BrepGeometry *brep_find_geometry(const SolidDefinition *def, int32_t id);

// New records appended at the tail of their owner's list, every field after
// the owner word cleared; null with a message on failure.
BrepShell *brep_new_shell(SolidDefinition *def);
BrepFace *brep_new_face(BrepShell *shell, SolidDefinition *def);
BrepLoop *brep_new_loop(BrepFace *face, SolidDefinition *def);
BrepEdge *brep_new_edge(BrepShell *shell, SolidDefinition *def);
BrepVertex *brep_new_vertex(BrepShell *shell, SolidDefinition *def);
// A geometry record joins no list; its doubles are the caller's to write.
BrepGeometry *brep_new_geometry(SolidDefinition *def);
// As brep_new_geometry with the three values written.
BrepGeometry *brep_new_geometry_at(SolidDefinition *def, const double xyz[3]);

// Unlink the record (given, or found by id) from its owner's list, free the
// geometry it owns and put its slot on the free list. Tags of faces and
// edges survive in the free slot. Return 1 done, 0 failed (with a message).
int brep_kill_shell(int32_t id, BrepShell *shell, SolidDefinition *def);
int brep_kill_face(int32_t id, BrepFace *face, BrepShell *owner, SolidDefinition *def);
int brep_kill_loop(int32_t id, BrepLoop *loop, BrepFace *owner, SolidDefinition *def);
int brep_kill_edge(int32_t id, BrepEdge *edge, BrepShell *owner, SolidDefinition *def);
int brep_kill_vertex(int32_t id, BrepVertex *vertex, BrepShell *owner, SolidDefinition *def);
// Pushes a geometry record on its free list; cannot fail.
void brep_kill_geometry(BrepGeometry *geom, SolidDefinition *def);

// The coordinates held by a geometry id, or null when it names none.
const double *brep_point(const SolidDefinition *def, int32_t geometry_id);
// The coordinates of a vertex's point record, or null.
const double *brep_vertex_point(const SolidDefinition *def, const BrepVertex *v);

// Moves a loop from one face's list to another's: brep_unlink_loop takes it
// out of its face's list; brep_append_loop and brep_prepend_loop put it at
// the tail or head of a face's list with that face as owner. 0 when a list
// neighbour is missing.
int brep_unlink_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop);
int brep_append_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop);
int brep_prepend_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop);

// Moves a face, edge or vertex from its shell's list to the tail of
// another shell's list, that shell becoming its owner. 0 when a list
// neighbour is missing.
int brep_move_to_shell(SolidDefinition *def, BrepFace *face, BrepShell *from, BrepShell *to);
int brep_move_to_shell(SolidDefinition *def, BrepEdge *edge, BrepShell *from, BrepShell *to);
int brep_move_to_shell(SolidDefinition *def, BrepVertex *vertex, BrepShell *from, BrepShell *to);
// brep_for_each_live<Record>(def, fn): fn for every live record of a kind
// in block and slot order.
#include "modeller/brep_store_walk.h"

// Messages of the store shared by the layers above it.
extern const char *const kMsgFailedToFindAddress;
extern const char *const kMsgOutOfMemory;
// Prints the message of a failed step (one of the "Error - ..." lines) and
// returns 0, the answer of an operation that failed.
int modeller_fail(const char *message);
