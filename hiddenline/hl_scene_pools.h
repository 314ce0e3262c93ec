// The pools of the hidden-line scene: one per record kind, taken and
// released record by record during a tile and freed all at once after it.
// Every take returns a record initialised for its producer, or null when
// memory is exhausted (already reported by the allocator); the bytes of each
// new block are added to hl_state().bytes_used. Every release accepts null.
#pragma once

#include "hiddenline/hl_records.h"

HlPoint *hl_point_new(void);
HlVertex *hl_vertex_new(void);
// A box-pool node with an empty box, empty first list and no last word; for
// HlGroup and HlLoop.
HlBoxNode *hl_box_new(void);
HlFace *hl_face_new(void);
// Depth range empty, status bit 2 (unshaded) set.
HlObject *hl_object_new(void);
HlEdge *hl_edge_new(void);
HlLineSet *hl_lineset_new(void);
HlCut *hl_cut_new(void);
// Scale 1.0, use count 0.
HlHatchFrame *hl_hatch_new(void);
HlPipeAxis *hl_pipe_axis_new(void);
ScanEdge *scan_edge_new(void);
ScanActive *scan_active_new(void);
ScanFaceRef *scan_face_new(void);

// Drops one use of the point; it returns to the pool when the last goes.
// A point already back in the pool is left alone.
void hl_point_release(HlPoint *point);
// Returns a point that no node took (use count 0) to its pool; a point in
// use, or one already back in the pool, is left alone.
void hl_point_release_unused(HlPoint *point);
// Releases the node's point, clears its links and returns the node.
void hl_vertex_release(HlVertex *vertex);
void hl_edge_release(HlEdge *edge);
// Drops one use of the frame; it returns to the pool when the last goes.
void hl_hatch_release(HlHatchFrame *frame);
// Opens the ring, releases every node of it, then returns the loop node.
void hl_loop_release(HlLoop *loop);
// Releases every contour and the extra segments, then returns the face.
void hl_face_release(HlFace *face);
// Releases the body (face or group) and the edge chain, returns the object.
void hl_object_release(HlObject *object);
// Releases every child object and pipe axis, then returns the group node.
void hl_group_release(HlGroup *group);
// Releases the segment nodes and the pipe axes, then returns the line set.
void hl_lineset_release(HlLineSet *lineset);
// Returns every cut of the chain (through next), keeping its order.
void hl_cut_chain_release(HlCut *first);
void scan_active_release(ScanActive *active);
void scan_face_release(ScanFaceRef *face);

// Frees every block of the scene pools (all but the scan-line ones) and of
// the tessellation pools; every
// scene record is invalid afterwards. The byte counter is left as it is.
void hl_pools_free(void);
// The same for the three scan-line pools, and for the face-reference pool.
void scan_pools_free(void);
void scan_face_pool_free(void);
