// The polling wait of the graphics windows: pollgo starts an interactive
// input (input active, switches read, typed-ahead input dropped, focus and
// cursor placed) and, in the synchronous modes, handles the windows' events
// itself until the input is answered. The two poll timers (2 the POLLING
// time-out, 3 the time limit of the input poll), the event pump that lets
// the windows' events arrive while a wait runs, and gwin_dispatch_events,
// with which the shell has queued events handled.
#pragma once

extern "C" {
// Starts a polling wait (see the file comment). With POLLING_SYNC on, a
// running script, or the synchronous mode forced, it returns only when the input
// was answered or when no event can come any more (no timer runs and the
// pump has nothing to wait for); otherwise at
// once with input active.
void pollgo(void);
// Starts timer 2 on the polling window with the period; 1 when it started.
int GIF2_start_poll_timeout(int period_ms);
// on nonzero starts timer 3 with the period and marks it running; 0 kills it
// when it is marked running.
void GIF2_set_poll_timer(int on, int period_ms);
// The poll focus control: the panel control that the next wait gives the
// keyboard focus to (panel 1..96 and its control), or with panel 0 the
// field of the dynamic input that the wait's first focus moves reach. A
// nonzero panel arms it for one wait; the values stay until changed.
void GUI_set_poll_focus_control(const int *panel, const int *control, int *status);
// Panel -1, control 0: no focus control.
void GUI_clear_poll_focus_control(void);
// Drops every queued key, pointer and wheel event of every window
// (typed-ahead input must not answer a new wait); timers (the POLLING
// time-out, macro-thread ticks), paint, drops and the other events stay.
void GIF2_flush_input_messages(void);
// Cursor placement when a wait starts: nonzero on, 0 off (SET mouse=).
void GUI_set_poll_cursor_placement(const int *on);
// The focus-released flag (1 at the start): the command input was last
// given the keyboard focus by GUI_restore_focus rather than having the
// pointer put back since. *released 1 while it is set.
void GUI_focus_released(int *released);
// The command input gets the keyboard focus; the flag is set.
void GUI_restore_focus(void);
// The screen pointer goes back to the anchor of the current window (the
// last event position); the flag is cleared.
void GUI_restore_cursor(void);
// The current graphics window takes the keyboard focus and, unless x is
// -1, the pointer goes to its client pixel (x, y) (y downward). Nothing
// while the shell runs a panel control's or a menu entry's command.
void GIF2_set_cursor_position(int x, int y);
}

// Handles every queued event of every window with GWndProc, oldest first,
// events posted meanwhile included; returns how many were handled. The
// shell calls it after posting (the events of a wait started by pollgo in
// the asynchronous mode end the wait here).
int gwin_dispatch_events(void);

// The POLLING time-out fired (its timer was killed).
void gwin_poll_timeout_ended(void);

// The window layer's point input of the display pipeline: a synchronous
// wait in the current window; 1 with the pixel (y downward) and the key (a
// blank for a click, the character of a key-table key, 13 for the other
// typed answers), 0 when the wait ended unanswered (then no input runs).
int gwin_input_point(int *key, int *px, int *py);
// The time-out of a point input: a positive period starts timer 2 (1 when
// it runs); 0 stops it when it still runs (the input was answered first).
extern "C" int gwin_input_time_out(int period_ms);
// The text of the last answer when it was typed: copied into text (size
// bytes, terminated, cut to fit); its length. -1 when the pointer answered.
int gwin_answer_text(char *text, int size);

// Waits up to timeout_ms (negative: as long as something can still arrive)
// for an event in any window's queue, letting the pump run meanwhile. 1
// when one is queued; 0 at the time-out or when nothing can arrive. The
// pump is the text-only mode's event loop (its timers post the windows'
// timer events and tick the macro threads), which runs while a poll timer
// runs or the program shows its windows; the windowed shell's toolkit
// events come through that loop too (platform/event_loop.h).
int gwin_wait_for_event(int timeout_ms);

// While a window's strokes are read (painting), its pointer, button and key
// events stay queued for the stroke input instead of going to the window
// procedure; 0 ends it.
void gwin_capture_strokes(int window);
