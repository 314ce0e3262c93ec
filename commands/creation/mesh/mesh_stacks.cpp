// The triangle stacks of the mesh-to-solid builder: two byte buffers of
// fixed-size entries, numbered from 1, every access checked against the
// room reserved.
#include "commands/creation/mesh/mesh_stacks.h"

#include <cstring>
#include <new>
#include <vector>

#include "kernel/messages/output.h"

namespace {

// Holds the triangles and neighbour numbers of a mesh in two byte buffers kept for the whole
// program, one per entry kind. A reserve call sizes a buffer and sets its room; puts and gets then
// copy whole entries in or out after passing through one shared range check. Releasing puts a
// buffer back to its empty state, in which room 0 makes that check refuse every number.
struct MeshStack {
    std::vector<unsigned char> bytes;
    size_t entry = 0;
    int room = 0;
};

MeshStack g_stacks[2];

MeshStack &stack_of(int id) { return g_stacks[id == kMeshVertexStack ? 0 : 1]; }

// The stack when number is inside its room; null after an "(E) " line.
MeshStack *checked(int stack_id, int number) {
    MeshStack &s = stack_of(stack_id);
    if (s.room == 0) {
        vel_printf("(E) mesh stack %d is not allocated\n", stack_id);
        return nullptr;
    }
    if (number < 1 || number > s.room) {
        vel_printf("(E) mesh stack %d has no entry %d (1..%d)\n", stack_id, number, s.room);
        return nullptr;
    }
    return &s;
}

}  // namespace

extern "C" {

void mesh_stack_reserve(int entry_size, int count, int *stack_id, int *status) {
    *status = 1;
    const int id = entry_size == int(sizeof(MeshTriangle)) ? kMeshVertexStack : kMeshNeighbourStack;
    *stack_id = id;
    // A count refused here leaves a stack already held as it was, though *stack_id is set by then.
    // The upper limit keeps 2 * count within an int: 2 * 67108864 is 134217728.
    if (count <= 0 || count > (1 << 26)) return;
    MeshStack &s = stack_of(id);
    // Emptied before the new size is known to fit, so a failed allocation leaves the stack not
    // held rather than holding old entries.
    s = MeshStack();
    s.entry = id == kMeshVertexStack ? sizeof(MeshTriangle) : sizeof(MeshAdjacency);
    try {
        s.bytes.assign(s.entry * size_t(count) * 2, 0);
    } catch (const std::bad_alloc &) {
        s = MeshStack();
        return;
    }
    s.room = 2 * count;
    *status = 0;
}

void mesh_alloc_stack(const int *entry_size, const int *count, int *stack_id, int *status) {
    mesh_stack_reserve(*entry_size, *count, stack_id, status);
}

int mesh_entry_put(int stack_id, int number, const void *entry) {
    MeshStack *s = checked(stack_id, number);
    if (!s) return 0;
    // The length copied comes from the stack and not from the caller, so entry must point to a
    // full MeshTriangle or MeshAdjacency. Number 3 of the vertex stack starts at byte 2 * 72 =
    // 144.
    std::memcpy(&s->bytes[s->entry * size_t(number - 1)], entry, s->entry);
    return 1;
}

int mesh_put_entry(const int *stack_id, const int *number, const void *entry) {
    return mesh_entry_put(*stack_id, *number, entry);
}

int mesh_entry_get(int stack_id, int number, void *entry) {
    const MeshStack &held = stack_of(stack_id);
    MeshStack *s = checked(stack_id, number);
    if (!s) {
        // A stack not yet reserved has entry size 0, so the size to clear then follows from the
        // id.
        std::memset(entry, 0, held.entry ? held.entry
                                         : (stack_id == kMeshVertexStack ? sizeof(MeshTriangle)
                                                                          : sizeof(MeshAdjacency)));
        return 0;
    }
    std::memcpy(entry, &s->bytes[s->entry * size_t(number - 1)], s->entry);
    return 1;
}

int mesh_get_entry(const int *stack_id, const int *number, void *entry) {
    return mesh_entry_get(*stack_id, *number, entry);
}

void mesh_stack_release(int stack_id) { stack_of(stack_id) = MeshStack(); }

void mesh_free_stack(const int *stack_id) { mesh_stack_release(*stack_id); }

}  // extern "C"

int mesh_stack_room(int stack_id) { return stack_of(stack_id).room; }
