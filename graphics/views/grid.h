// The display grid: lines or marks at regular spacings of the view's model
// axes, with optional coordinate labels, drawn in the current window or
// viewport; in 3D views a grid of the model's x-y plane over a box.
#pragma once

// Grid settings (the display commands set them; a page refresh draws the
// grid from them while the page's grid switch is on).
struct GridSettings {
    double spacing[2] = {10.0, 10.0};  // model units along the horizontal and vertical axis
    int style_word = 1;                // low 4 bits the pen (0: pen 1); 4096 or more: marks
    int labels = 0;                    // coordinate labels
    double label_size = 0.0;           // > 0 model units, < 0 paper millimetres, 0 automatic
    double label_width_factor = 0.666667;
    int box_switch = 1;                // no box: 3D views over the view's model box, standard
                                       // views over the window; 0: over the box corners
    int no_snapping = 0;               // 3D views: the box's ranges are not moved to the spacings
    double box[6] = {0, 0, 0, 0, 0, 0};  // two corner points
    int view_mask = 0xFFF0;            // grid_view_bit of each view kind the grid shows in
};

GridSettings &grid_settings();
// The bit of view kind 1..12 (12: a 3D view) in the grid's view mask, most
// significant first in a 16-bit word (view kind 1 is 0x8000).
int grid_view_bit(int view_kind);
// The grid point nearest to p: in a standard view p's coordinates along the
// view's two model axes rounded to multiples of the spacings (its depth
// kept); in other views its x and y (their grid lies in the x-y plane).
// False (out unchanged) when a spacing is not positive.
bool nearest_grid_point(const double p[3], double out[3]);

extern "C" {
// v moved to a multiple of the step s: unchanged when it is one; for v > 0
// the multiple at or below v, plus s when d > 0; for v <= 0 the negated
// multiple at or below |v|, minus s when d < 0.
double snap_to_step_outward(double v, double s, int d);
// Draws the grid of the settings in the current window or viewport; with
// the test flag set only in the view kinds of the view mask. The user break
// ends it.
void draw_grid(const GridSettings *settings, int test_view_mask);
}

// The grid of the settings in the current window, in the view kinds of
// its view mask (the page refresh's grid).
void draw_page_grid();
