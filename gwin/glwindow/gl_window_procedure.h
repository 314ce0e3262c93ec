// The window procedure of the OpenGL child window (GLWndProc): its paint
// repaints through the renderer, its size changes go to the OpenGL resize
// handler, and its pointer and key events are handled like those of a GDI
// graphics window with the child's differences. And the choice of the
// procedure for an event of a graphics window.
#pragma once

#include "gwin/window_events.h"

// Handles one event of graphics window `window` while the OpenGL child
// serves it; 0.
int GLWndProc(int window, const GwinEvent &event);
// GLWndProc for the window the OpenGL child serves, GWndProc for any other.
int gwin_window_event(int window, const GwinEvent &event);
