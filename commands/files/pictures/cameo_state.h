// What the cameo files keep between statements: the cameo size in force and
// the page and window limits of an open cameo view. Only cameo_files.cpp and
// the test-support library (commands/testing) include this.
#pragma once
#include <string>

constexpr int kCameoSideMax = 64;

// The page and window limits in force before a cameo view was opened.
struct CameoSave {
    bool open = false;
    std::string file;
    int page[4] = {0, 0, 0, 0};  // x0, x1, y0, y1
    double limits[4] = {0, 0, 0, 0};
};

struct CameoState {
    int width = kCameoSideMax, height = kCameoSideMax;
    CameoSave save;
};
CameoState &cameo_state();
