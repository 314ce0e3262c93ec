// The graphics windows' services that the display's dynamic view loop
// takes: locator events from the current window's event queue, the mouse
// view operations of the window procedures' drag and wheel hooks, the poll
// timer and the event code that ends the loop.
#pragma once

// Fills dynamic_view_hooks() (graphics/views/dynamic_view.h).
void attach_dynamic_view_services();
