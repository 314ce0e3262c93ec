// GRID: the statement's block, filled option by option with range checks,
// and its application through the grid worker. The "occ=" words choose the
// view kinds the kept grid shows in.
#pragma once

// The occurrence words in their order: north, east, underneath, south,
// west, plan, four isometric views, oblique, eye point (3D views), all.
extern const char *const kGridOccurrenceWords;

struct GridParams {
    int on = 0;
    double spacing[2] = {0, 0};
    int occurrence[14] = {};  // [0] set once any word was given; [1..13] the words
    int marks = 0;            // 1 "o", -1 "no"
    double c = 0.0;
    int pen = 0;
    double height = 0.0;
    double box[6] = {0, 0, 0, 0, 0, 0};
    int box_given = 0;
    int u = 0;
};
GridParams &grid_params();

void gst_grid_reset(void);
// A plain number: the first sets both spacings (unless x is set), each
// further one the y spacing. Outside 0.001..10000000 "parameter out of
// range" and nothing changes (as for "c=", "h=" by absolute value).
void gst_grid_spacing(double value);
void gst_grid_c(double value, int actual);
void gst_grid_height(double value);
// "m=": 1..255.
void gst_grid_pen(double value);
void gst_grid_box(const double first[3], const double second[3]);
// One "occ=" word, its 1-based place in kGridOccurrenceWords. The first
// word of a statement empties the view mask; each word adds its views.
void gst_grid_occurrence(int position);
void gst_grid_apply(void);
void gst_grid_off(void);
