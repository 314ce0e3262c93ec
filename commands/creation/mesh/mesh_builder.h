// The mesh-to-solid builder: a triangulated surface handed over in the two
// triangle stacks becomes one closed solid of the modeller. An open surface
// is closed by vertical walls from its free border down to a flat base (a
// hole in the surface becomes a hole through the solid); a closed mesh is
// taken as it stands. Adjacent coplanar faces are merged at the end.
#pragma once

extern "C" {
// Builds the solid from count triangles of the vertex stack (stack1) and
// the neighbour stack (stack2). reference: the smallest vertex coordinates
// (where the first piece starts); tolerance: the distance within which
// points coincide; base: the level of the base face, below every border
// vertex. Success: *status 0 and *solid_id the new solid. Failure: *status
// 1 after a message, and nothing is left behind (*solid_id 0).
void mkmesh(const int *count, const int *stack1, const int *stack2, const double reference[3],
            const double *tolerance, const double *base, int *solid_id, int *status);
// mkmesh by value, for the program's own calls.
void mesh_build_solid(int count, int stack1, int stack2, const double reference[3], double tolerance, double base,
                      int *solid_id, int *status);
}
