// A plug-in interface without a program: a small model the tests fill in,
// and the lines the writer wrote.
#pragma once
#include <string>
#include <vector>

#include "plugins/vrml/vpi/vpi.h"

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
    // The traversal.
    size_t next_item = 0, current = 0;
    size_t next_light = 0;
};

// The fake the VPI_ functions work on; reset() gives a new one.
FakeVpi &fake();
void reset_fake();
// The lines written, joined with line feeds.
std::string written();
