// Mouse views between statements: while no input is awaited, a drag in the
// current graphics window with the left button and Ctrl pans the view,
// with Shift zooms it, with Ctrl and Shift orbits it; the middle button
// alone pans, left and middle zoom, left and right orbit (the chords of a
// waiting input). While an input waits the window procedure's own drags
// apply instead.
#pragma once

#include "gwin/window_events.h"

// A press starts a drag at the pointer; a release ends it.
void idle_drag_press(int window, const GwinEvent &e);
void idle_drag_release(const GwinEvent &e);
// A pointer move; true when it moved the view.
bool idle_drag_move(int window, const GwinEvent &e);
// Forgets the drag (tests, a lost focus).
void idle_drag_reset();
