// Where a drawing goes on the paper and how large: the best-fit scale,
// the placement step of a plot (scale, pivot, origin, page size) and the
// paper table of SET SIZE.
#pragma once

enum PlotOption { kOptionNone = 0, kOptionScreen = 1, kOptionViewport = 2, kOptionBox = 3, kOptionOverlay = 4 };

struct PlotGeometry {
    int plot_option = kOptionNone;
    double extent_box[4] = {1e37, 1e37, -1e37, -1e37};
    double available[2] = {};
    double plot_size[2] = {};
    bool rotated_for_best_fit = false;
};

PlotGeometry &plot_geometry();

// Fits the rectangle w by h (drawing centimetres, turned by the rotation)
// into the available area; an available width of 0 or less means the whole
// usable paper. box gets the rotated rectangle, scale the fit.
void plot_fit_scale(double w, double h, double *avail_w, double *avail_h, double box[4], double *scale);

// The placement step of PLOT with its option word (empty: BOX). 0 done,
// 1 PLOT stops (the reason printed). Fills the transform, the page size
// and plot_geometry().
int plot_place(const char *option_word);

// The paper table: width, height, four offsets and the turn flag of a
// code of one or two characters (upper case). False when the code is not
// there (or names an undefined user size).
bool paper_size_lookup(const char *code, float size[6], int *turn);

bool paper_code_set();
