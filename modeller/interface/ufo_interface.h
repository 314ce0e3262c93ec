// The modeller's entries for the rest of the program beside the primitive
// front ends and the dispatcher of operations: extruded solids from
// profile arrays, transformed copies and second instances, the arc
// approximation count, and the default-extrusion test of the drawing
// import. Arguments by pointer; the last is the error flag (0 done, 1
// failed after a message). New solids are reported by id; inputs are
// never killed.
#pragma once
#include <cstdint>

extern "C" {
// A solid between a bottom profile with holes and its top profile: kernel
// arrays *bottom and *top of *count elements of four doubles (x, y, z,
// marker; a negative marker closes the outer profile or a hole, whose
// closing element and the one after it are outline bridges), the profile
// normal, regular (*irregular 0) or irregular extrusion.
void make_extruded_solid(const int32_t *bottom, const int32_t *top, const double normal[3], const int32_t *count,
                         const int32_t *irregular, int32_t *id, int32_t *err);
// make_extruded_solid by value, for the program's own calls.
void ufo_extrude_polygons(int32_t bottom, int32_t top, const double normal[3], int32_t count, int32_t irregular,
                          int32_t *id, int32_t *err);
// A copy of solid *id with a definition of its own, transformed by the
// scale factors (*sf), the axis images (*rf: nine doubles, the images of
// x, y and z) and the translation (*tf).
void ufo_instance_transform(const int32_t *id, const int32_t *tf, const double t[3], const int32_t *sf,
                            const double s[3], const int32_t *rf, const double g[9], int32_t *new_id, int32_t *err);
// ufo_instance_transform by value, for the program's own calls.
void ufo_place_copy(int32_t id, int32_t tf, const double t[3], int32_t sf, const double s[3], int32_t rf,
                    const double g[9], int32_t *new_id, int32_t *err);
// A second instance sharing the definition of *id.
void ufo_duplicate_by_id(const int32_t *id, int32_t *new_id, int32_t *err);
// The number of segments of a full circle (the current approximation).
int get_approx(int32_t *count);
// 1 when v is the z axis or zero within 1e-7 (with the import's x/y switch
// also when its x or y component is 1 within 1e-7).
int is_default_extrusion(const double v[3]);
}

// The transform T (4x4) and its normal transform N (3x3) of a placement
// given by flags: scale factors s (*sf), the images g of the x, y and z
// axes (*rf, nine doubles, scaled by s), the translation t (*tf); each
// part left out is the identity's. 0 when a scale factor is zero.
int placement_matrices(int tf, const double t[3], int sf, const double s[3], int rf, const double g[9], double T[16],
                       double N[9]);

// The drawing import's switch for is_default_extrusion (set from its
// DXF_XY_FLAG setting).
extern int default_extrusion_xy;
