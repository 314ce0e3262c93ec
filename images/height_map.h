// Height maps: a smooth surface z(x, y) through up to 200 scattered points
// by Gaussian radial-basis interpolation (simple kriging with a Gaussian
// covariance and a generalised least-squares mean), kept as the one current
// map and stored in ".map" files: a 256-word header and four doubles a
// point, in the writer's byte order (either is read), or the older
// single-precision form.
#pragma once

#include <string>
#include <vector>

constexpr int kHeightMapMagic = 38170;
constexpr int kHeightMapMagicSingle = 19085;
constexpr int kHeightMapPointsMax = 200;

struct HeightMapPoint {
    double x = 0, y = 0, z = 0, w = 0;
};

struct HeightMap {
    // A, B, C, D, four older points, then the 14 statistics: angle
    // tolerance, two length tolerances, a third, mean level, sigma, sigma
    // squared, 2 sigma squared, s, zmax, zmin, dmin, 1e-5 s, 5e-6 max |z|.
    double corners[8][3] = {};
    double stats[14] = {};
    int words[15] = {};  // point limit, reserved, 20, 103, 500, n, paging fields
    std::vector<HeightMapPoint> points;
    std::string name;    // the current map file (empty: no map)

    double mean() const { return stats[4]; }
    double sigma() const { return stats[5]; }
};

// The current map.
HeightMap &height_map();

// What a build is given: the points (x, y, z), an optional box (two
// opposite corners), the radius and the mean level (-1 each: not given).
struct HeightMapInput {
    std::vector<HeightMapPoint> points;
    bool has_box = false;
    double box[2][3] = {};
    double radius = -1, mean = -1;
};

// Adds a data point to the input: 0 added; 1 outside the box (skipped);
// 2 the x and y of a point taken already (message and the point); 3 the
// limit of 200 reached (message).
int height_map_add_point(HeightMapInput *input, double x, double y, double z);
// Builds the map from the input into *map: 0 done; 1 too few points or a
// singular system (messages printed). The box, statistics and weights are
// set; map->name is left as it is.
int height_map_build(const HeightMapInput &input, HeightMap *map);
// The height of the map at (x, y).
double height_map_evaluate(const HeightMap &map, double x, double y);
// The file's bytes (host byte order); and a map from a file's bytes, of
// either byte order or the single-precision form: false for a damaged or
// foreign file (the map is then unchanged).
std::string height_map_bytes(const HeightMap &map);
bool height_map_parse(const std::string &bytes, HeightMap *map);
// The file at the host path written whole or not at all, and read: the
// file layer's status (0 done).
int height_map_write(const HeightMap &map, const std::string &host_path);
int height_map_read(const std::string &host_path, HeightMap *map);
