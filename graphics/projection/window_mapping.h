// Window and page mapping: window coordinates of the current view (model
// units in the view plane) to the integer pixels of the page rectangle and
// back; lines in window coordinates clipped against the window limits and
// handed to the plot file and the screen; the page clear and refresh; the
// box of what was drawn; and the interactive rectangle. Pixels are those of
// the primitives: origin at the bottom left, y upward. Every exported
// argument passes by pointer.
#pragma once

// PageRectangle: the pixel rectangle the window limits map onto, its saved
// copy, and the full drawing area with the frame margin of the viewports.
struct PageRectangle {
    int x0 = 0, x1 = 1023, y0 = 0, y1 = 1023;
    int saved_x0 = 0, saved_x1 = 1023, saved_y0 = 0, saved_y1 = 1023;
    int full_x0 = 0, full_x1 = 1023, full_y0 = 0, full_y1 = 1023;
    int frame_margin = 0;
};

// LineClipState and the end of the last handled segment.
struct LineClipState {
    double x = 0.0, y = 0.0;   // last window point
    int code_x = 0, code_y = 0;  // last region codes (-1, 0, +1)
    int pixel_x = 0, pixel_y = 0;  // last pixel position
    double window_x = 0.0, window_y = 0.0;  // last window position
};

struct MappingSwitches {
    int keep_scale = 0;     // refitting a viewport keeps the present pixels per unit
    int closed_range = 0;   // region codes count the edges as inside; 1 after a mapping
    int drawn_box_on = 0;   // DrawnBox accumulates
    int drawn_xmin = 999999, drawn_ymin = 999999, drawn_xmax = 0, drawn_ymax = 0;
    int dash_continuation = 0;  // the next dashed line goes on with the pattern
    int last_dash = 0;          // dash number of the last dashed segment
    // While measuring, the points of every line drawn go into the extent
    // (window coordinates: min x, max x, min y, max y) instead of the
    // screen or the plot file: the fit of a view to what it shows.
    int measuring = 0;
    int measured_any = 0;
    double measured[4] = {0, 0, 0, 0};
};

PageRectangle &page_rectangle();
LineClipState &line_clip_state();
MappingSwitches &mapping_switches();
// The viewport layer keeps the full drawing area; start-up sets it first.
void set_full_drawing_area(int x0, int x1, int y0, int y1);
// The plain solid segment from the last pixel position to (px, py) in the
// pen of a pen word (0 or below: nothing): what the line styles draw for a
// solid pen, used while no line-style drawing is attached.
void draw_plain_segment(int px, int py, int pen_word);

extern "C" {
// px = nearest integer to (x - xmin) x pixels per unit, plus page x0; py
// likewise from y, ymin and page y0. Returns py.
int window_to_pixel(double x, double y, int *px, int *py);
// The pixel position in the current window of a model point under the view
// in force: into the view axes, the view's horizontal and vertical
// coordinates (divided by the depth in perspective), then window_to_pixel.
// Both results are always written.
void world_to_pixel(const double *point, int *px, int *py);
// A window length (a radius, a marker size) as the nearest whole number of
// pixels, held to the same bound as the pixels of window_to_pixel.
int window_length_to_pixels(double length);
// x = (px - page x0) x units per pixel + xmin, y likewise (pixel
// differences in single precision).
void pixel_to_window(int px, int py, double *x, double *y);
// Maps (x, y), widens the drawn box by the pixel, and hands the segment from
// the last pixel position to it to the plot file (while one is written) and
// the screen (unless the plot file is written and the screen output is off).
// Returns py.
int window_to_pixel_clipped(double x, double y, int pen_word);
// Liang-Barsky: clips the segment (x1, y1)-(x2, y2) to the box (xmin,
// xmax, ymin, ymax); 1 with the end points moved onto the box where they lay
// outside it, 0 (points unchanged) when nothing of it is inside. A segment
// parallel to an edge and outside it is rejected.
int clip_segment_to_box(double *x1, double *y1, double *x2, double *y2, const double box[4]);
// The region code of a window coordinate (axis 1 x, 2 y) against the window
// limits: -1 below, 1 above, 0 inside. While the limits are those of the
// whole mapping (the closed-range switch) the edges count as inside; while
// they are narrowed to a viewport piece, a coordinate beyond an edge by less
// than the edge tolerance is moved onto the edge and gives 0.
int clip_to_window_range(double *c, const int *axis);
// Move (pen word below 1) or draw from the last window point to (x, y),
// clipped against the window limits (Liang-Barsky); *drawn := 1 when a
// segment was drawn.
void move_draw_world(double x, double y, int pen_word, int *drawn);
// New window limits fitted to the pixel aspect (the window only grows, in x
// or in y, until its height / width equals the aspect) and the scale derived
// from them; all four 0 does nothing.
void compute_window_mapping(double xmin, double xmax, double ymin, double ymax);
// Makes the rectangle the page and refits the limits to its aspect (in a 3D
// view the view is rebuilt from the eye).
void fit_window_to_viewport(int x0, int x1, int y0, int y1);
// Stores the page rectangle and its copy and recomputes the pixel aspect;
// limits and scale stay.
void set_page_rectangle(const int *x0, const int *x1, const int *y0, const int *y1);
// Clears the page rectangle (which 0) or the current viewport's area.
void clear_window_area(int which);
// Clears and decorates a page (frame, title, grid, vane, raster images);
// nothing while graphics output is off, while a plot file is written with
// the screen output off, or without force while the automatic clear is off.
void refresh_window_page(int force, int which);
// Interactive rectangle (mode 1) or pair of points (other modes) in pixels;
// *status 0 when given, 1 when cancelled, refused or not available.
void input_window_rectangle(int mode, int *x0, int *x1, int *y0, int *y1, int minimum_size,
                            int viewport_flag, int *status);
// Drawn box: start (min 999999, max 0), stop, widen by a point (points
// with a negative coordinate are ignored), read.
void begin_drawn_box(void);
void end_drawn_box(void);
void add_drawn_point(int px, int py);
void get_drawn_box(int *xmin, int *ymin, int *xmax, int *ymax);
}
// Widens the measured extent by a window point (while measuring).
void add_measured_point(double x, double y);
