// The window procedure of the graphics windows (GWndProc): turns the events
// of a graphics window into the system's interactive input. While an input
// waits (input_active of GraphicsInputState), a pointer click, Enter after
// typed text, a character of the key table, a function key, a digit hot key
// or the POLLING time-out records the event, sets the values of the last
// polling event, ends the wait and leaves the answer in input_answer().
// Pointer moves with Ctrl, Shift or a button chord drag the view, the wheel
// zooms at the pointer, dropped files go to the drop handler, paint
// restores the window from its back buffer, and timers run the POLLING
// time-out (id 2) and the macro threads (ids from 100).
#pragma once

#include <string>

#include "gwin/window_events.h"

// Timer ids of a graphics window.
constexpr int kPollTimeoutTimer = 2, kInputPollTimer = 3;

// Handles one event of graphics window `window` (1..16); 0.
int GWndProc(int window, const GwinEvent &event);
// The same procedure for a GDI window (opengl 0) or for the OpenGL child
// (opengl 1: a release outside the polling window only switches to it and
// only for the left button, Shift adds nothing to a code, the time-out
// click is not delivered); gwin/glwindow/ handles the child's own paint and
// size first.
int gwin_window_procedure(int window, const GwinEvent &event, int opengl);

extern "C" {
// Answers the running input with the digits of k as text and the digit
// hot-key event code (Ctrl+0..9 give 0..9; INSERT, HOME, DELETE, END 10..13).
void GIF2_digit_hotkey(int k);
// Function key n (1..12): event code 100 + n, LN to BN 0, WT 7; when a text
// is defined for the key, the input ends and the text is entered as a typed
// command line; without one the input stays active.
void GIF2_run_function_key(int n);
}

// The name of a dropped file as the drop handler gets it: a name beginning
// with ! is a command file (the ! removed, a four-character extension such
// as ".cmd" cut, extension word "CMD"); any other name has its ENVCHAR
// locations expanded, its extension word is the first four characters
// after its first point, upper-cased, and a name with a drive letter
// becomes "//", the letter and the rest with slashes (C:\dir\a.mod ->
// //C/dir/a.mod); a host path stays as it is. 1 done; 0 when the result
// would pass 255 characters.
int gwin_dropped_name(const std::string &dropped, std::string *extension, std::string *name);
