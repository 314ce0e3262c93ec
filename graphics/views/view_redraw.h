// The end of a view change shared by the view operations: the model drawn
// again in the new view while the automatic clear is on, otherwise every
// item only marked as shown in the window's occurrence; then the flush.
#pragma once

// The automatic refresh of view changes: the page's automatic clear.
bool automatic_refresh_on();
// Clears and decorates the page (force and which as refresh_window_page).
void refresh_page(int force, int which);
// Redraws the model with the traversal kind (or marks every item as shown
// while the automatic refresh is off) and flushes with flashc (1).
void redraw_after_view_change(int kind);
