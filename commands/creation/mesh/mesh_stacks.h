// The two triangle stacks through which a triangulated surface is handed to
// the mesh-to-solid builder: stack 1 holds each triangle's three vertices
// (MeshTriangle), stack 2 the numbers of the triangles across its three
// sides (MeshAdjacency). Both live here, one of each at a time.
#pragma once
#include <cstdint>

// A triangle's vertices V1, V2, V3 (x, y, z each), counterclockwise seen
// from +z for a surface, seen from outside for a closed mesh.
struct MeshTriangle {
    double v[9];
};
// The numbers (1-based) of the triangles across sides V1-V2, V2-V3 and
// V3-V1; 0 for a free side.
struct MeshAdjacency {
    int32_t n[3];
};

const int kMeshVertexStack = 1;
const int kMeshNeighbourStack = 2;

extern "C" {
// Reserves a stack for twice count entries: an entry size of 72 selects the
// vertex stack, any other the neighbour stack (entries of 12 bytes). A stack
// already held is replaced. *status 1 (nothing reserved) when count is not
// positive or the memory is not available; else 0 and *stack_id 1 or 2.
void mesh_alloc_stack(const int *entry_size, const int *count, int *stack_id, int *status);
// mesh_alloc_stack by value, for the program's own calls.
void mesh_stack_reserve(int entry_size, int count, int *stack_id, int *status);
// Stores (or reads) entry number of the stack, numbered from 1. Returns 1
// done; 0 after an "(E) " line when the stack is not held or the number
// lies outside 1..room (a read then gives zeros).
int mesh_put_entry(const int *stack_id, const int *number, const void *entry);
// mesh_put_entry by value, for the program's own calls.
int mesh_entry_put(int stack_id, int number, const void *entry);
int mesh_get_entry(const int *stack_id, const int *number, void *entry);
// mesh_get_entry by value, for the program's own calls.
int mesh_entry_get(int stack_id, int number, void *entry);
// Frees stack 1 or (any other id) stack 2.
void mesh_free_stack(const int *stack_id);
// mesh_free_stack by value, for the program's own calls.
void mesh_stack_release(int stack_id);
}

// The room of a stack in entries (0 when it is not held).
int mesh_stack_room(int stack_id);
