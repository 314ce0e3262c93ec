// Tests on the closed polygon of a face held as a kernel array of 28-byte
// vertex records (1-based): cleaning repeated vertices with the plane
// normal, and whether a planar polygon is convex.
#pragma once

extern "C" {
// Drops every vertex exactly equal to the one after it (the last compared
// with the first), moving the rest down. Status 0 with the new count and
// the unit normal of vertices 1, 2 and the first k that is not collinear
// with them (within 1e-4); status 1 (count unchanged) for two vertices or
// fewer, before or after cleaning, or when all are collinear.
void fccond(int array, int *count, double normal[3], int *status);
// result 0 for a convex polygon (and for any triangle), 1 otherwise;
// distances below 0.01 count as 0. The return value carries no meaning.
int reflex(int array, int count, const double normal[3], int *result);
}
