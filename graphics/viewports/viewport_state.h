// The viewports of the current graphics window: up to ten rectangles of the
// page, each with its own saved view (ViewportRecord), their drawing order
// (DisplayPriority, the master viewport last), the visible pieces of the
// covered ones, the page values of titles and frames, and the iteration
// state of the drawing loops. All of it lives in one record, ViewportState.
//
// Rectangles are pixels (xmin, xmax, ymin, ymax) with y upward. The live
// view (view_parameters, view_state, view_block, the model's layer mask and
// the page rectangle) belongs to the viewport whose state is loaded.
#pragma once

#include <string>
#include <vector>

#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/projection/window_mapping.h"

constexpr int kViewports = 10;
// Lines of a viewport title (a title holds at most lines x 132 - 1 characters).
constexpr int kTitleLineCount = 1;
constexpr int kTitleCapacity = kTitleLineCount * 132 - 1;

// A viewport's copy of the live view.
struct SavedView {
    ViewParameters parameters;
    ViewState state;
    ViewBlock block;
    unsigned char layer_mask[32] = {};
    PageRectangle page;  // x0..y1: the drawing rectangle the window maps onto
};

struct ViewportRecord {
    int defined = 0;
    int input = 0;        // takes part in point input (I)
    int output = 0;       // is drawn (O)
    SavedView view;
    int rect[4] = {0, 0, 0, 0};  // drawing rectangle, below the title band
    std::string title;           // empty: no title
    int band = 0;                // title band height while there is a title
    int frame_pen = 1;
    int background = 0;
    int pieces = -1;             // -1 fully visible, 0 covered, else first piece (1-based)
};

struct DisplayPriority {
    int count = 0;
    int list[kViewports] = {};  // bottom first; the last is the master
};

// A visible piece of a covered viewport; next is the following piece of the
// chain (1-based), 0 at its end.
struct ViewportPiece {
    int rect[4];
    int next;
};

struct ViewportPage {
    int rect[4] = {0, 1023, 0, 1023};  // the window's pixel extent
    int grid = 1;                       // snapping of rectangles; 1 none
    int char_height = 13, char_width = 6;
    int band_base = 2;
    int band_height = 23;               // band base + 2 (height / 3) + height
    int text_offset = 4;                // height / 3
    int borders = 0;                    // the borders option of the display settings
};

struct ViewportState {
    ViewportRecord viewports[kViewports + 1];  // 1..10
    DisplayPriority priority;
    int master = 0;       // 0 none, -1 while the window has lost the focus
    int current = 1;      // the viewport whose state is loaded
    std::vector<ViewportPiece> pieces;
    ViewportPage page;
    int walk_position = 1;   // 1 start; 99 the final pass has been given
    int walk_piece = -1;     // piece cursor, -1 none
    int walk_viewport = 0;   // the viewport whose pieces the walk gives
    int input_position = 0;  // next_input_viewport: 0 start, else list position
    int clip[4] = {0, 1023, 0, 1023};  // the clip rectangle of the pass
    int clip_is_piece = 0;   // the pass draws a piece narrower than its viewport
    // The area being redrawn: titles and their bands are drawn only inside
    // it (the whole page outside area redraws), so that a covered viewport's
    // title never paints over a viewport above it.
    int title_clip[4] = {-99999, 99999, -99999, 99999};
};

ViewportState &viewport_state();
// Every viewport undefined and viewports off (start-up and tests).
void viewport_state_reset();

// The rectangle of viewport n with its title band on top.
void viewport_rect_with_band(int n, int out[4]);
// Recomputes the visible pieces of every viewport from the priority.
void compute_viewport_overlaps();
// Loads the saved view of viewport n into the live view (n becomes the
// current drawing viewport), or saves the live view into it.
void load_view_of(int n);
void save_view_of(int n);
// Narrows the live window limits and the page to a pixel rectangle inside
// the loaded viewport's page (the clip rectangle of a piece).
void narrow_to_pixels(const int rect[4]);

extern "C" {
void save_viewport_state(const int *n);
void load_viewport_state(const int *n);
}
