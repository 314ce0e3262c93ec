// Words of the display pipeline that several of its parts read and that the
// display and settings commands set: graphics output on or off, the
// screen-output switch, the plot-file flag, the page decorations, the
// viewport words the page clears need, and the window title. One record,
// DisplayState, holds them.
#pragma once

struct DisplayState {
    int graphics_output_off = 0;   // drawing suppressed (the graphics on/off toggle)
    int screen_output = 1;         // lines reach the screen while a plot file is written
    int plot_active = 0;           // a plot file is being written
    int markers_stale = 0;         // the point markers are to be drawn again
    int viewports_on = 0;          // the page is shared by viewports
    int viewport_area[4] = {};     // the current viewport's area: x0, x1, y0, y1 (pixels)
    int background_pattern = 0;    // the current window's background pattern, 0 none
    int auto_clear = 1;            // a page refresh clears without being forced
    int frame_switch = 0;          // draw the window frame at a refresh
    int title_switch = 0;          // write the window title at a refresh (viewports off)
    int grid_switch = 0;           // draw the page grid at a refresh
    int vane_switch = 0;           // draw the vane at a refresh
    char window_title[133] = "";   // the title of the graphics window
    int dialogue_lines = 0;        // lines of the dialogue area, given at graphics start-up
    int no_clear = 0;              // area redraws neither clear nor redraw the model
};

DisplayState &display_state();
