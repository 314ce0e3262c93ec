// The dynamic view: a navigation loop in which the mouse pans, zooms or
// orbits the current view until a click (or another ending event) ends it,
// and its command front, which holds the cursor meanwhile and, for the
// orbit, first makes the view look at a chosen centre.
#pragma once

// What the loop takes from the graphics windows and from the mouse view
// operations; the program fills it at start-up. An empty entry that the
// loop needs makes it print an "(E) " line naming it and end.
struct DynamicViewHooks {
    // The next locator event of the current graphics window: pixel (y
    // downward) and code (0 a move, a button code, -1 a typed character,
    // -2 a character of the key table, 6 the time limit); 0 when no event
    // can come.
    int (*read_locator)(int *x, int *y, int *code) = nullptr;
    // The mouse view operations (window-layer pixels): pan from (x0, y0) to
    // (x1, y1); zoom at (x, y) by n steps, direction 1 out, 0 in; orbit by
    // pixel distances.
    void (*pan)(int x0, int y0, int x1, int y1) = nullptr;
    void (*zoom)(int x, int y, int n, int direction) = nullptr;
    void (*orbit)(int dx, int dy) = nullptr;
    // The poll timer stopped after each step; the event code that ended the
    // loop made the current event.
    void (*stop_poll_timer)() = nullptr;
    void (*set_event_code)(int code) = nullptr;
    // The drag modes: the last pointer position (pixel, y downward) where a
    // drag starts; the final position of a drag the locator gave up on,
    // recorded as a button event.
    void (*last_pointer)(int *x, int *y) = nullptr;
    void (*record_button_event)(int x, int y, int code) = nullptr;
};

DynamicViewHooks &dynamic_view_hooks();

// The handlers of a drag, set by the model command that runs the loop in a
// drag mode (4 to 7) and cleared when it is over. Each step gets the
// pointer's pixel and its move from the previous pixel: first and second
// with y downward (mode 4 the first, 5 the second), third with y upward
// (mode 6; mode 7 the second and then the third, both with y upward). end
// runs when the locator gives up (code -2) with the last position read and
// returns the code it then reads.
struct DragHandlers {
    void (*first)(int x, int y, int dx, int dy) = nullptr;
    void (*second)(int x, int y, int dx, int dy) = nullptr;
    void (*third)(int x, int y, int dx, int dy) = nullptr;
    int (*end)(int x, int y) = nullptr;
    int last_code = 0;  // the code that ended the last drag (-2: the locator gave up)
};

DragHandlers &drag_handlers();

extern "C" {
// The loop; record[0] the mode: 1 pan, 2 zoom, 3 orbit from the window's
// centre; 4 to 7 the drag handlers (above) from the last pointer position,
// refused with an "(E) " line naming a handler the mode needs that no
// command set. Nothing while graphics are not available.
void dynamic_view(const int *record);
// The command front: mode 1 zoom, 2 pan, 3 orbit about the centre of
// centre_kind (1 the view's model box, 2 the items' box, 3 the current
// point, 4 the selection's box), refused outside a perspective or direction
// view with message (4, 44).
void dynamic_view_command(const int *mode, const int *centre_kind, const int *record);
}
