// The WINDOW and WCURSOR statements: WINDOW's parameter block with its
// first item, option setters and the viewport fractions of "s=", the
// action that checks the windowing mode and hands the block to the
// viewport worker, the viewport table inquiry, and WCURSOR (the viewport
// under the locator).
#pragma once

#include <string>

struct WindowParams {
    double fractions[4] = {0, 0, 0, 0};  // x-min, x-max, y-min, y-max, parts of the page
    int fractionState = 0;               // 0 none, 1 "s=", -1 "s=j"
    int viewport = 0;                    // 1..10
    int a = 0, d = 0, h = 0, e = 0, m = 0;
    int i = 0, o = 0, p = 0;             // 1 "+x", -1 "-x", 0 not given
    int v = 0;
    int framePen = 0;                    // "m=", "b=" 1..255
    int backgroundPen = 0;               // "c=" 1..255
    int spare = 0;                       // handed to the worker untouched
    int titleGiven = 0;
    std::string title;                   // the title texts joined
};

// Clears the block (the WINDOW word).
void gst_window_reset(void);

// First items: "w" the first free viewport, "n" one picked with the
// locator, "c" the current one; each writes the number into the variable
// (name, element index) first. Every form stores the number when it lies
// in 1..10, else prints the range message and leaves it.
void gst_window_set_viewport(int n);
void gst_window_first_free(const char *name, int index);
void gst_window_picked(const char *name, int index);
void gst_window_current(const char *name, int index);

// Option setters. Pens outside 1..255 give "parameter out of range" and
// are not stored. letter is one of a d h e m v; sign +1/-1 for i, o, p.
void gst_window_set_flag(char letter);
void gst_window_set_switch(char letter, int sign);
void gst_window_set_frame_pen(int pen);
void gst_window_set_background_pen(int pen);
void gst_window_add_title(const std::string &text);
// "s=": the four fractions (any outside 0..1: "parameter out of range",
// none stored), a named area (q1 q2 q3 q4 h1 h2 t1 t2 f; 0 for an unknown
// name) and "j" (interactive).
void gst_window_set_fractions(const double f[4]);
int gst_window_set_area(const char *name);
void gst_window_set_interactive(void);

// WINDOW ?: the viewport table.
void gst_window_list(void);
// The WINDOW action: the mode warning in the frame modes, else the worker.
void gst_window_apply(void);

// WCURSOR: the viewport under the locator, message (3,51) with its number
// unless messages are off; with a variable (name not empty) the number and
// the title-strip flag stored into it as two numbers.
void gst_wcursor(const char *name, int index);
