// The OpenGL window of the graphics-window layer as the renderer sees it:
// switching the current graphics window to OpenGL drawing through the
// off-screen Mesa context (the text-only mode and the tests) and back, and
// attaching the renderer to the display pipeline's hooks.
#pragma once

extern "C" {
// Makes the current graphics window render through OpenGL: a context of
// the window's drawing area, the initial OpenGL state, the package start
// and the lights; the display lists are rebuilt at the next redraw. 1
// done; 0 without a graphics window or when no context can be made (an
// "(E) " line says so).
int ogl_offscreen_window_open(void);
// Back to GDI drawing: every display list is deleted and the context freed.
void ogl_window_close(void);
// Starts the OpenGL package again on an OpenGL window whose context is
// current (after the node marker settings were read again); nothing else.
void opengl_start_package(void);
// Fills the hooks through which the redraw loop, the item drawing and the
// model reach the renderer (harmless when repeated).
void attach_opengl(void);
}
