// The operations behind the view and display commands: the model box a view
// frames, the eye, focus, distance and angle of the perspective view, zooms
// and steps of the window limits by a rectangle, the cursor hold around a
// command's several changes, pixel conversions (convertwc2sc is exported to
// plug-ins), display colours and the work planes of viewports. Every
// exported argument passes by pointer. Refusals print their numbered message
// (nothing while messages are suppressed) and set the IF-error flag; the
// view is then left as it was.
#pragma once

// What these operations keep beside the view block.
struct ViewOpsState {
    double margin = 0.0;       // box margin: negative a percentage (-10 = 10 %), positive an amount
    int box_lock = 0;          // set by set_view_box kind 8, cleared by kind 9
    int view_changed = 0;      // set by set_view_box kind 8
    int zoom_rect[4] = {0, 0, 0, 0};  // last zoom rectangle in pixels (x0, x1, y0, y1)
    int zoom_done = 0;
    int take_current_cursor = 0;      // the next cursor reading takes the present state
    double step_value = -1.0;  // step of the dynamic view (negative: recompute)
    int keep_aspect = 1;       // a zoom keeps the rectangle's aspect by centring it
    int viewport_frames = 0;   // viewport frames are drawn again after a zoom
    int gradient_top[3] = {-1, -1, -1};  // top colour of the background gradient (0..255)
    int drawing_mode = 0;      // 999 after a dynamic view command
};

// A viewport's work plane (viewports 1 to 10).
struct ViewportWorkPlane {
    int input_flag = 0;        // the negated flag given to define_viewport_work_plane
    int defined = 0;           // axes were stored
    double axes[6] = {1, 0, 0, 0, 1, 0};
};

ViewOpsState &view_ops_state();
ViewportWorkPlane &viewport_work_plane_entry(int n);  // n 1..10
// The work plane of the current viewport (its first and second axis): 1
// when the viewport has one.
int current_viewport_work_plane(double axes[6]);
// The box of the items of a selection mode (model/geometry/item_bbox.h);
// mode 5, the model shown, is FOREGROUND and PARTITION both, as the redraw
// draws them.
void items_box_of_selection(int mode, double minimum[3], double maximum[3]);
// That box widened by the margin on each axis, as the view box takes it.
void view_box_of_selection(int mode, double minimum[3], double maximum[3]);

extern "C" {
// The model box of the view by kind (2 selection mode 5 with the margin, 3
// mode 3, 4 the window projected into the model, 5 the given corners, 6
// mode 9, 7 a cloth's placement, 8 lock the box, 9 unlock it; other kinds
// print (4, 30) with the present corners); with cube_switch the box becomes
// a cube about its centre. box: two corners (six doubles; kind 7 reads the
// cloth number from the first). The box is shown with dashed edges unless
// the automatic clear is off or a plot file is written. The current point
// is kept.
void set_view_box(int kind, int cube_switch, const double box[6]);
// One parameter of the perspective view: kind 1 fit the box of the mode
// switch (outside a 3D view the view keeps its kind and takes the box as its
// model box), 2 azimuth, 3 elevation, 4 distance, 5 dolly (percent with the
// mode switch), 6 view extent, 7 view angle (two picked points with the mode
// switch), 8 clipping distance (1e20 with the mode switch), 9 look at
// point, 10 eye at point. value: degrees or model units (kinds 9 and 10 a
// point: three doubles). pixel: reserved for the window layer.
void set_view_parameter(int kind, int mode_switch, const double *value, int pixel);
// Zoom in (mode 1), out (2) or step (3) the window limits by a rectangle
// the user draws (modes 1, 2) or by two points or two fractions (3); the
// switch picks the redraw kind (modes 1, 2) or the fractions (3); source
// and target viewport numbers, 0 the current one, 901 or more: the user
// picks the target.
void zoom_by_rectangle(const int *mode, const int *switch_word, const int *source, const int *target,
                       const double *value1, const double *value2);
// The pixel (y upward) of a world point in the current view; returns py.
int convertwc2sc(const double point[3], int *px, int *py);
// Moves the graphics cursor to the pixel of a world point; flag[0] set: the
// next cursor reading takes the present cursor state.
void move_cursor_to_point(const double point[3], const int *flag);
// The selection (the PARTITION index) shown highlighted: in an OpenGL
// window it blinks; the current point is kept.
void highlight_selection(void);
// Width and height in pixels of the current viewport and the page scale
// (pixels per unit); returns the height.
int get_page_size(double record[3]);
// 0: the cursor hold is set and the cursor hidden; 1: cleared and flushed.
void set_refresh_mode(int flag);
// The work planes of viewports: stored for n 1..10 when the axes are not
// nearly parallel (|a.b| <= 0.999, else message (1, 31)); IF-error 2 for a
// refused one. The reset clears the first two entries.
void define_viewport_work_plane(const int *n, const int *flag, const double a[3], const double b[3]);
void reset_viewport_work_planes(void);
// The work planes of all ten viewports back to their start (the viewports'
// reset runs it).
void reset_work_plane_points(void);
// Display colours: index -1 the top colour of the background gradient, -2
// and -3 the second and first XOR colour; others by mode (1 replay colour
// records, 2 list the table, 3 set, 4 set with a ramp, 5 give a ramp).
// rgb: percentages; ramp: first and last palette index (start 0: no ramp).
void define_display_colour(const int *mode, const int *colour, const int rgb[3], const int ramp[2]);
// The value at r of the straight line through (p, s) and (q, t).
double lerp_at(double p, double q, double r, double s, double t);
}
