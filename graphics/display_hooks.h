// Services that the primitives, the window mapping and the view projection
// call but that belong to parts of the display pipeline built on top of them
// (line styles, the plot file, viewports, frames and titles, grid, vane,
// rubber bands, the OpenGL renderer) or to higher layers (raster images
// placed in windows, the scripting layer). Each owner fills its entries when
// it starts. An entry still empty makes its caller do without where the
// picture stays right (no cloths, no viewports: there are none), and
// otherwise report with display_service_missing and fail the way the caller
// promises.
#pragma once

struct DisplayHooks {
    // The segment from the last pixel position of the window mapping to
    // (px, py) in a pen word, with its dash pattern and thickness. Empty:
    // a plain solid segment (draw_plain_segment).
    void (*draw_styled_segment)(int px, int py, int pen_word) = nullptr;
    // One vector record of the plot file (pen word, window coordinates).
    void (*plot_put_vector)(int pen_word, double x, double y) = nullptr;

    // Stroke text in window coordinates: the text's start point, character
    // height, width factor, angle (radians) and pen word. Empty: labels and
    // titles are written with the device font instead.
    void (*draw_stroke_text)(const char *text, int length, double x, double y, double height,
                             double width_factor, double angle, int pen_word) = nullptr;
    // The text document shown over the page. Empty: no document services.
    void (*draw_document)() = nullptr;
    // Paints a pixel rectangle (x0, x1, y0, y1) of the window and of its back
    // buffer with the window's background pattern.
    void (*draw_xor_box)(const int rect[4]) = nullptr;

    // Raster images placed in graphics windows: how many there are, drawing
    // those of a window (1-based), and the zoom ratio and window origin after
    // each new mapping. No entry: there are none.
    int (*cloth_count)() = nullptr;
    void (*cloth_draw_window)(int window) = nullptr;
    void (*cloth_zoom_update)(double ratio, double xmin, double ymin) = nullptr;
    // Empties the table of raster images placed in windows (reset_viewports).
    // No entry: there is no table, so nothing is left to show.
    void (*cloth_reset)() = nullptr;
    // The placement of cloth n (1..cloth_count): origin and size in model
    // units and its plane kind (2 the x-z plane, 3 the y-z plane, else x-y);
    // 0 when there is no such cloth. And the zoom factor of every cloth
    // shown in viewport n after a zoom by rectangle. No entry: no cloths.
    int (*cloth_placement)(int n, double origin[2], double size[2], int *plane_kind) = nullptr;
    void (*cloth_set_zoom)(int viewport, int factor) = nullptr;

    // A text page shown in the viewports instead of the model: whether one
    // is shown, and its own redraw of viewport n. No entry: none is shown.
    int (*text_page_shown)() = nullptr;
    void (*redraw_text_page)(int n) = nullptr;
    // The field of the shown text page that covers the cell (row, column):
    // its text (at most size - 1 characters) and row, first column, length
    // and colour; 0 when there is none.
    int (*text_page_find_field)(int row, int column, char *text, int size, double values[4]) = nullptr;
    // The same for the cell picked with the cursor, the field highlighted;
    // -1 when no position was given.
    int (*text_page_pick_field)(char *text, int size, double values[4]) = nullptr;

    // Interactive input of the second point of a rectangle (mode 1: rubber
    // rectangle) or of a pair of points (rubber line) from (x1, y1), pixels
    // with y upward; status 0 when given, 1 when cancelled.
    int (*rubber_second_point)(int mode, int x1, int y1, int *x2, int *y2) = nullptr;
    // Makes graphics window n the output window of interactive input and
    // returns the number it replaces.
    int (*select_output_window)(int n) = nullptr;

    // Interactive point input (mode 1 starts, 0 goes on, 2 ends): the pen
    // word offered and the one the user chose (0: reach the point without
    // drawing), whether a graphics window gives the point, the input mode,
    // the end status (non-zero when the user ended the input) and the point
    // (world).
    void (*input_point_or_item)(int mode, int *pen_word, int window_flag, int input_mode, int *end_status,
                                double point[3]) = nullptr;
    // The item point nearest the point under the pick-mode word, written
    // back into point; status 0 when an item was found.
    void (*pick_by_raytrace)(double point[3], int pick_mode, int interactive, int *status) = nullptr;

    // Runs one line of Python text; 0 done.
    int (*python_run_line)(const char *text) = nullptr;

    // The picture that replaces a redraw while a display mode is set (1
    // hidden-line, 2 shaded, 3 shaded then hidden-line), with the default
    // options of HIDE and SHADE.
    void (*display_mode_picture)(int mode) = nullptr;
};

DisplayHooks &display_hooks();

extern "C" {
// Prints the error line that a display service is not available, naming it.
void display_service_missing(const char *service);
}
