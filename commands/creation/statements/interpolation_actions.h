// INTERPOLATE, PROFILE and PROJECTION: their parameter blocks, setters and
// executes. The geometry is the shape layer's: the executes hand over what
// the statements gathered.
#pragma once

constexpr int kInterpolationPoints = 1024;

struct InterpolationParams {
    int type = 0;
    int count = 0;
    int start_given = 0, end_given = 0;
    int overflow = 0;
    double start_tangent[3] = {0, 0, 0};
    double end_tangent[3] = {0, 0, 0};
    double points[kInterpolationPoints][3] = {};
};
InterpolationParams &interpolation_params();

struct ProfileParams {
    int fragment = -1;  // -1: the current fragment
    int mode = 0;
    double tolerance = 1e-7;
};
ProfileParams &profile_params();

struct ProjectionParams {
    int curve = 0;
    int mode = 1;  // 1 along the surface normals, 2 along the direction
    double direction[3] = {0, 0, 0};
};
ProjectionParams &projection_params();

extern "C" {
void interpolate_reset(void);
int interpolate_set_type(int t);
int interpolate_set_start_tangent(const double p[3]);
int interpolate_set_end_tangent(const double p[3]);
// Appends the elements first..last of the point-array variable that can
// be read (an empty name: the numbered points P<first>..P<last>). At 1024
// points the line ">Too many point for interpolating. MAX is [1024] " is
// printed, the overflow flag set and 0 returned; otherwise 1.
int interpolate_add_points(const char *name, int first, int last);
// The same for count points (three doubles each) given directly.
int interpolate_add_point_list(int count, const double *points);
// 0 after an overflow; else the shape layer's result.
int interpolate_execute(void);

void smt_ite_profile_clean(void);
void profile_set_fragment(int f);
void smt_ite_profile_mode(int m);
void profile_set_tolerance(double t);
double get_profile_tolerance(void);
void profile_execute(void);

void projection_reset(void);
int projection_set_curve(int id);
int projection_set_direction(const double d[3]);
// 0 with partitions off (IF-error flag 3, message (13,13)), a missing
// curve or one that is no shape-layer curve, or a curve without a point;
// otherwise every shape-layer surface of the items from the first of the
// partition onward gets the curve projected onto it, and 1.
int projection_execute(void);
}
