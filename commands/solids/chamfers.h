// CHAMFER and CUT: an edge of a solid cut back into a flat face at a
// distance from its two faces, and a corner cut off into a triangle at a
// distance along its three edges. Both work on the solid of the first
// PARTITION item, which must be a solid-instance item, and write the
// result to the statement's solid file.
#pragma once
#include <cstdint>

// The solid-instance item at the head of PARTITION, or null when the
// first item there is none or no solid-instance item.
struct ItemRecord;
ItemRecord *partition_solid();

// The angle at b between the directions to a and to c, 0..pi; 0 when
// either direction cannot be formed.
double corner_angle(const double a[3], const double b[3], const double c[3]);

// Chamfers edge of instance id by distance. 1 done; 0 after the message.
int echa1(int32_t id, int32_t edge, double distance);
// Cuts the corner vertex (an end of edge) of instance id off at distance
// along each of its three edges. 1 done; 0 after the message.
int vcha1(int32_t id, int32_t edge, int32_t vertex, double distance);

extern "C" {
// The final actions: CHAMFER (edge id, distance) and CUT (edge id, vertex
// id, distance); "Syntax error" without the solid file or with another
// count of numbers.
void solid_chamfer(void);
void solid_cut(void);
}
