// The vane: the small axis tripod that shows the orientation of the current
// view (the GDI path; OpenGL windows draw their own). Style 1 a tripod of the
// model axes with direction letters in the top right corner of the window;
// style 2 arrows of the model axes at the vane's model point, or a tripod of
// the user axes in the corner. Both show the working plane's axes (the user
// axes) while it is active. Drawn through move_draw_world, so an open plot
// file gets it too.
#pragma once

extern "C" {
// The vane of the current view in the pen of the pen word (the vane pen of
// the settings overrides it in style 2); the style comes from the settings.
void draw_vane(const int *pen_word);
// Style 2.
void draw_vane_arrows(const int *pen_word);
}

// The vane of the page refresh: in the current colour (pen 1 when there is
// none).
void draw_page_vane();
// Fills the vane entries of the working plane's hooks (the VANE statement,
// AXES).
void attach_vane();
