// Viewports and display priority: defining, selecting, removing, raising
// and lowering the viewports of the current graphics window, their titles
// and frames, the redraw of what a change uncovers, and the loops through
// which every drawing visits them (next_viewport: covered viewports piece
// by piece, the master last). Rectangles are pixels (xmin, xmax, ymin,
// ymax) with y upward; every exported argument passes by pointer. Statuses:
// 0 done, 1 refused (an undefined viewport gives message (6, 14) with its
// number, removing the only viewport message (6, 16)).
#pragma once

#include "graphics/projection/view_parameters.h"

extern "C" {
// Viewports on (non-zero) or off. Refused with IF-error 3 while graphics
// are off. Switching on resets the viewports (one over the window).
void set_viewports_on(const int *on, int *status);
int viewports_are_on(void);

// Defines viewport n (1..10) over a rectangle (snapped to the page grid),
// with a title (length < 0: keep the present one), frame pen (0 or less:
// 1), background and, when flags_given is set, the (input, output) flags
// (else both on); n becomes the master. Redefining n with the rectangle it
// has only sets its title.
void define_viewport(int n, const int rect[4], const char *title, int title_length,
                     int frame_pen, int background, int flags_given, const int flags[2],
                     int *status);
// Makes n the master, raised to the top, with its title and highlight frame
// drawn when either switch is on.
void select_viewport(int n, int redraw_title, int redraw_frame, int *status);
void delete_viewport(const int *n, int *status);
// To the top (to_top set; below the master when n is not the master) or to
// the bottom; with redraw what the move uncovers is drawn again.
void raise_or_lower_viewport(int n, int to_top, int redraw, int *status);
// Input and output flags of n (-1: all): above 0 sets 1, 0 sets 0, below 0
// leaves the flag.
void set_viewport_flags(const int *n, const int flags[2], int *status);
// The master's title (length cut to the title capacity); a negative length,
// or 0 while the title is empty, changes nothing.
void set_viewport_title(const char *title, int length, int redraw);
// Redraws the contents of n (negative: all) area by area; a text page
// shown in the viewports is redrawn instead of the model, and with the
// no-clear word set the areas are neither cleared nor redrawn.
void redraw_viewports(int n, int *status);
// Sets the frame pen of n (negative: all) and redraws its border and title.
void redraw_viewport_borders(int n, int frame_pen, int *status);
// Copies the view of viewport from to viewport to.
void copy_viewport_view(const int *from, const int *to, int *status);
// Back to one viewport (1) over the window: page cleared, every other
// viewport undefined, the raster images placed in windows dropped and the
// work-plane points of the viewports back at the default point.
void reset_viewports(void);
// After the window's size changed (old page: its former pixel extent):
// with viewports, edges that lay on the old page's edges follow the new
// ones, other edges are clipped to the new page, viewports left outside it
// are removed (none left: the viewports are reset), the rest keep their
// scale and are redrawn, the last one the master; without viewports the
// live rectangle (or the new page when it was the page, or when the clipped
// rectangle keeps less than 1/20 of the page's width or height) is fitted
// and the screen redrawn.
void resize_page(const int old_page[4]);
// Restarts the walk, fits the window limits to the master's rectangle with
// its band, and makes the master's title (when it has one) the page title.
void copy_master_title_to_page(void);

// One step of the drawing loop: *more 1 and the viewport whose state (and
// piece) is loaded for this pass, or *more 0 at the end (the walk is then
// reset). next_viewport gives the master last; next_viewport_all does not
// give it.
void next_viewport(int *more, int *n);
void next_viewport_all(int *more, int *n);
// The master first, then the other viewports with the input flag from the
// top of the priority down; *more 0 at the end with the master loaded.
void next_input_viewport(int *more, int *n);
void reset_viewport_iteration(void);

// The master (1 with viewports off), its state loaded.
void get_current_viewport(int *n);
// n's saved view (the live one for the master) and its drawing rectangle.
void get_viewport_view(const int *n, ViewParameters *view, int rect[4], int *status);
// The topmost viewport whose drawing rectangle holds the pixel, 0 none;
// viewports off: 1 inside the page, else 0.
int viewport_at_pixel(const int *x, const int *y);
// The viewport under a locator event of the current window: searched from
// the top, one whose drawing rectangle holds the pixel, or whose rectangle
// with its title band holds it (*in_title 1); IF-yes 1 when one is found,
// -1 when none. The event (a key and a pixel) is read back from the input
// journal while one is replayed and written to it while one records.
// *cancelled 1 (and *n 0) for the cancel key F, or when no event can be had.
void pick_viewport(int *n, int *in_title, int *cancelled);
// The first undefined viewport, 0 when none or viewports are off.
int first_free_viewport(void);
// Prints each defined viewport, the master and the display priority.
void list_viewports(void);
// Copies box (four integers) to out with n's band height x factor added to
// its last value.
void offset_box_by_viewport(const int box[4], const int *n, const int *factor, int out[4]);
// The live pixel rectangle (the loaded viewport's page).
void get_live_pixel_rectangle(int rect[4]);
// The view point of the live view: the eye point, the last point that the
// view parameters hold (a 3D view's eye; zeros in a view without one).
void get_view_point(double point[3]);
// 0.01745329.
double get_degree_factor(void);
}

// The border (and, for a viewport with a title, the title) of viewport n,
// and the master's highlight frame around its title band (erase: drawn in
// colour 0).
void draw_viewport_border(int n);
void draw_viewport_title(int n);
void draw_viewport_frame(int n, int erase);

// A locator event as a key and a pipeline pixel (y upward): read back from
// the input journal while one is replayed, else waited for in the current
// window (no event possible: the cancel key 'F'); written to the journal
// while one records, so that a replay gives the same answer.
void take_key_and_pixel(int *key, int *x, int *y);

// The viewport that drawing goes to: the current one, 1 while viewports
// are off.
int drawing_viewport();
// Makes viewport n current (its view loaded, the page rectangle its own),
// the master's view saved first when the master was current; nothing with
// viewports off, for an undefined n or the current one.
void make_viewport_current(int n);
