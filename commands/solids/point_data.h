// What the advanced solid operations share: the bottom and top point
// arrays the readers fill and the builders read, the flag string (one
// character per point, "1" crease, "0" smooth), the construction
// tolerance, the point data file reader, and two small vector routines.
#pragma once
#include <string>
#include <vector>

struct Point3 {
    double v[3];
};

struct AdvopsShared {
    std::vector<Point3> bottom;  // B[1..n] at [0..n-1]
    std::vector<Point3> top;
    double tolerance = 1e-7;  // construction tolerance, set by each worker
    int error = 0;            // the advanced operations' error flag
};
AdvopsShared &advops_shared();

// Unit normal of (p2 - p1) x (p3 - p2); components below 1e-7 in size
// become 0; an exactly zero cross product leaves out as it was.
void tri_normal(const double p1[3], const double p2[3], const double p3[3], double out[3]);
// The distance of two points, 0 when they lie within 0.01 of each other.
double point_distance_tol(const double p[3], const double q[3]);

// Reads count point lines of the data file (its name may end in ","):
// comment lines ("#" first) skipped when comments is set, each line
// "flag x y z" (with_flag) or "x y z". flags (when not null) receives one
// character per point: "1" for a non-zero truncated flag, "0" otherwise.
// 1 when every needed line was read; 0 when the file cannot be opened or
// a needed line is missing or holds too few numbers.
int read_point_data_file(const char *name, int count, bool comments, bool with_flag, std::vector<Point3> *points,
                         std::string *flags);
