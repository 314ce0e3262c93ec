// The input polls that the display pipeline and the kernel run while a
// command executes: the input poll of a locator read (position, code and key
// of the next input, pan and zoom drags, the time limit of timer 3), the
// wait for a changed position, the drag poll of image placement, and the
// break-key check. Each poll takes from the window's queue only the events it
// reports; everything else (paint, other timers, keys it does not read)
// stays for the window procedure.
//
// Codes: 0 pointer move (or a release in the drag poll), a button code (left
// 1, middle and right by the number of mouse buttons), 6 the time limit,
// -1 a character not in the key table (input poll) or a key (drag poll), -2
// a character of the key table.
#pragma once

extern "C" {
// One pass: waits until an event is queued (or nothing can come: the outputs
// then stay as they were), then examines the graphics window's events in
// order until one reports a click, a character or the time limit; pointer
// moves on the way set x, y and code 0.
void GIF2_input_poll(int *x, int *y, int *code, int *key);
// Repeats the input poll until x or y changed or the code is negative (or
// nothing can come any more).
void GIF2_wait_input_change(int *x, int *y, int *code, int *key);
// Takes every pending pointer, button and key event of the graphics window
// without waiting: the position with the code of the button held (a
// caller's code -1 forgets the held button first).
void GIF2_drag_poll(int *x, int *y, int *code, int *key);
void GIF2_drag_poll_ref(int *x, int *y, int *code);
// The stroke input of painting: waits for the next pointer, button or key
// event of the graphics window and reports that one alone (none is
// merged): its position (client pixels, y downward) and the state, 0 no
// button held, else the code of the button held (left 1, middle and right
// by the number of mouse buttons); a key gives state -1 and the key. 0
// when no event can come any more.
int GIF2_stroke_input(int *x, int *y, int *state, int *key);
// Takes an Esc key pressed in the graphics window from its queue; the
// character is then 27 and the result 1 when ESCAPE_ALLOWED lets Esc break
// (else 0). No Esc queued: 0, the character unchanged.
int GIF2_peek_escape(int *character);
// The break-key check: *out 0, or 27 when an allowed Esc was found; the
// queue is looked at no more often than every 500 ms (the first call only
// starts the clock).
void GUI_poll_tick(int *out);
}

// The kernel's break-key poll: 1 when GUI_poll_tick found Esc.
int gwin_break_key_pressed();
