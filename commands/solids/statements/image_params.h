// What the raster-image, frame and mapping statements collect from their
// options, and the services that run them. The cloths and frames belong to
// the raster display, which fills ImageStatementHooks at start-up; the
// height maps are the image library's and run here.
#pragma once

#include <array>
#include <string>
#include <vector>

using ImagePoint = std::array<double, 3>;

// One cloth statement's options (zero: not given).
struct ClothParams {
    int number = 0, second_number = 0;  // "clo=" (RCOPY: source, target)
    int on = 0, off = 0, kill = 0;
    int hidden = 0;                     // RASTER "hidden": rendered off-screen
    std::string file;                   // "file=" with its default extension
    double point[3] = {0, 0, 0};
    bool point_given = false;
    double value = 0;                   // "s=", "a="
    int ratio = 0;                      // OVERLAY "r=" (raster operation), RASTER "cmp="
    int window = 0;                     // "w=", "window="
    int tolerance = 0;                  // "tol="
    int mode = 0;                       // OVERLAY "m=" (pen), BRUSH "m=" + 1
    int b2p = 0, inv = 0;
    int parameter = 0;                  // BRIGHTEN, SMOOTH "p=", RASTER, RFILTERS "type="
    int size = 0;                       // OVERLAY "no", BRUSH and RFILTERS "s="
    int resolution[2] = {0, 0};
    std::vector<ImagePoint> points, second_points;
    double x_value = 0, y_value = 0, r_value = 0;
};

struct AnimationParams {
    int first = 0, last = 0, width = 0, height = 0, after = 0, before = 0;
    int add = 0, free = 0, reverse = 0;
    std::string pattern;
    double time = 0;
};

// The variables RINFO fills (empty name: not asked).
struct ClothInfoTargets {
    std::string point, text, number;
    int point_index = 0, text_index = 0, number_index = 0;
};

struct ImageStatementHooks {
    // Runs cloth operation 1..16 (OVERLAY 1 ... RCOPY 16) on the options.
    void (*cloth_operation)(int operation, const ClothParams &options) = nullptr;
    // ANIMATE (mode 1) and PLAY (mode 2).
    void (*frame_compose)(int mode, const AnimationParams &options) = nullptr;
    // The 23 numbers, the two corners and the file name and kind of cloth
    // n: false for a cloth that does not exist.
    bool (*cloth_numbers)(int n, double values[23]) = nullptr;
    bool (*cloth_points)(int n, double corners[2][3]) = nullptr;
    bool (*cloth_texts)(int n, std::string *name, std::string *kind) = nullptr;
};
ImageStatementHooks &image_statement_hooks();

ClothParams &cloth_params();
AnimationParams &animation_params();
ClothInfoTargets &cloth_info_targets();
