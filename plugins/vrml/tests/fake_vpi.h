// A plug-in interface without a program: a small model the tests fill in,
// and the lines the writer wrote.
#pragma once
#include <string>
#include <vector>

#include "plugins/vrml/vpi/vpi.h"

// One loop of a solid's walk: the code of what follows it and its points.
struct FakeLoop {
    int next = 0;
    std::vector<std::vector<double>> points;
};

struct FakeItem {
    int type = 0;
    int layer = 1;
    std::vector<std::vector<double>> points;  // polygon, series or bottom
    std::vector<std::vector<double>> top;     // irregular solid
    std::vector<int> colours;
    double direction[3] = {0, 0, 1};
    double height = 0.0;
    VpiArcRecord arc{};
    VpiAnnotationRecord annotation{};
    std::vector<std::string> text_lines;
    // Solid instances (the solid's loops) and pipes (points[0] and [1]).
    std::vector<FakeLoop> loops;
    int instance = 101;
    std::string name = "box";
    int colour = 3;
    bool gives_solid = true;  // pipes: whether meshing makes a solid
};

struct FakeMaterial {
    int no_state = 1, kind = 0, transparency_mode = 0;
    double transparency = 0.0;
};

struct FakeVpi {
    std::string unit = "MM  ";
    int approximation = 36;
    std::vector<VpiLightRecord> lights;
    std::vector<FakeItem> items;
    FakeMaterial material;
    int treat[8] = {~0, ~0, ~0, ~0, ~0, ~0, ~0, ~0};
    int visible[8] = {~0, ~0, ~0, ~0, ~0, ~0, ~0, ~0};
    bool open_fails = false;
    int fail_write_at = -1;  // the line whose write fails
    // What happened.
    std::vector<std::string> lines, messages;
    std::string opened;
    int error_flag = 0;
    int closed_keep = -1;
    bool read_fails = false;
    std::vector<std::string> read_names;
    std::vector<int> killed;
    std::vector<int> mesh_counts;  // n1 of each meshing
    // The points and colours of each face handed to the triangulation.
    std::vector<std::vector<double>> triangulated_points;
    std::vector<std::vector<int>> triangulated_colours;
    // The walk of a solid.
    size_t loop_at = 0, edge_at = 0;
    int walked_instance = 0;
    // The traversal.
    size_t next_item = 0, current = 0;
    size_t next_light = 0;
};

// The fake the VPI_ functions work on; reset() gives a new one.
FakeVpi &fake();
void reset_fake();
// The lines written, joined with line feeds.
std::string written();
