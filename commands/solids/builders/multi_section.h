// SKIN's multi-section solid: planar sections of the same number of points
// placed along a polyline axis. Each axis point carries a frame (u in the
// section's plane, v along the axis, n = u x v); between two given
// sections the solid passes through a section at every axis point whose
// coordinates in its frame run from those of the section before to those
// of the next given section; at a bend of the axis the frame lies in the
// mitre plane. Each quad between neighbouring sections is split into two
// flat triangles; an axis that ends where it began closes into a ring.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "commands/solids/point_data.h"

struct MultiSection {
    std::vector<std::vector<Point3>> sections;  // the given sections, in order along the axis
    std::vector<Point3> axis;
    std::vector<int> number;        // per axis point: the given section in force (0-based)
    std::vector<Point3> u, v;       // per axis point: the frame's unit vectors
    Point3 reference[3] = {};       // the three points that orient the first frame
    double tolerance = 1e-7;        // the construction tolerance
};

// The section in force at axis point k (0-based, k >= 1) when section s is
// in force at k - 1: s + 1 once the axis has reached or crossed its plane.
// -1 when that section has no plane.
int lokref(const MultiSection &m, int k, int s);

// The frames of every axis point. 0 done; -1 when a plane or an
// intersection cannot be had ("ADVOPS : error setaxe").
int setaxe(MultiSection &m);

// The section at axis point k + 1 (0-based k) from base, the section at k:
// a copy of a given section where one starts, else interpolated in the
// frames. 0 done; -1 no plane or a section in the base's plane; -2 the new
// section lies on both sides of the base's plane ("Self intersecting
// sections at" and axis point k).
int defsec(const MultiSection &m, int k, const std::vector<Point3> &base, std::vector<Point3> *out);

// Builds the solid (section numbers, frames and sections as above), writes
// the sections' outlines to the open point-record output and the solid to
// the file name. point_flags: one per section point ("1" crease, "0"
// smooth), axis_flags one per axis point. 1 with *id left in memory; 0
// with nothing left.
int makemu(const char *name, int32_t *id, MultiSection &m, const std::string &point_flags,
           const std::string &axis_flags);

// SKIN's worker: the three orienting points from the first point range,
// the axis from the first data file and the sections from the second
// (values 1 to 3: axis points, points per section, sections). 1 on
// success; 0 with the IF-error flag set.
int read_multisection(void);

extern "C" {
// SKIN name, s {, s}: "Syntax error" without three numbers, both data
// files and the point range.
void solid_skin(void);
}
