// A graphics window's copy of the display pipeline's view state. The
// pipeline holds one view state at a time, the current window's: its
// viewports with their saved views, the live view, the view words beside
// it, the layer mask, the page and the window title. When the current
// window changes, the old window's state is copied out into its record and
// the new window's copied back in.
#pragma once

#include <memory>

struct WindowViewState;

// Owns one saved view state; empty until the first save.
struct SavedWindowView {
    std::shared_ptr<WindowViewState> state;
};

// Copies the pipeline's current view state into the saved copy.
void view_save_to_window(SavedWindowView *saved);
// Copies a saved state back into the pipeline; nothing when it was never
// saved. 1 done, 0 nothing saved.
int view_load_from_window(const SavedWindowView &saved);
// A fresh view state for a new window: the live view kept, every viewport
// undefined, the page the window's drawing area and the view fitted to it.
void view_start_new_window(void);
