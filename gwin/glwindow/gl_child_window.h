// The one OpenGL child window that a graphics window switches to when it
// renders through OpenGL, and that moves between the graphics windows: its
// creation, the switch of the current window between GDI and OpenGL
// (GIF_silentGwind), and the showing of its pictures. The child renders
// into the renderer's off-screen Mesa context (graphics/opengl/), sized to
// the drawing area of the window it serves; each finished picture is copied
// into that window's surfaces, so the window shows it, paints restore it,
// and rubber bands XOR over it like over a GDI picture. A child that cannot
// get a context is never used: the window stays a GDI window and the model
// is drawn through GDI.
//
// With the setting DEBUG_GLSILENTGWIND beginning with y or Y the switch
// writes trace lines beginning "(DEBUG SWITCH GWIND to SILENT)".
#pragma once

#include "gwin/shell_interface.h"

// The handle of the child window while it exists.
constexpr WindowHandle kOpenGlChildWindow = WindowHandle(0x474C);  // "GL"

struct GlChildState {
    WindowHandle gl_window = kNoWindow;  // the child, kNoWindow until made
    int opengl_on = 0;                   // the current window renders through OpenGL
    int last_active = -1;                // window whose place the child occupies
    int last_status = 0;                 // 1 while the child is shown for last_active
};
GlChildState &gl_child_state();

// The maker of the child's rendering context for the current window: 1 when
// the context is made and the renderer initialised. The renderer's
// off-screen context unless the tests replace it (gwin/testing).
using GlContextMaker = int (*)(void);
// Graphics window id is being deleted: when the child serves it, the child
// is hidden and its context freed (it serves no window any more).
void gl_child_window_deleted(int id);

extern "C" {
// Makes the child for the parent window at the place and size: its context
// and the renderer's initial state. 0 made; 1 not, after the error box
// "Can't create the GL window !" and a beep.
int GIF2_create_opengl_window(WindowHandle parent, int x, int y, int width, int height, int style);
void GIF2_set_opengl_window(WindowHandle window);
// 1 when the child exists.
int GIF2_opengl_window_ready(void);
// The OpenGL-on flag when the table's OpenGL window is the current one.
int GIF2_is_opengl_active(void);
// mode non-zero: the current window renders through the child (display
// lists of another window are deleted and that window gets its GDI picture
// back); 0: the current window draws through GDI again. The caller draws
// the model again. 1 switched; 0 nothing to do, already on ("(W) OpenGL
// already active."), or the child cannot serve the window: then the window
// stays a GDI window and the model is drawn through GDI here.
int GIF_silentGwind(int mode);
// Copies the child's picture (row 0 the bottom row) into the current
// window's surfaces.
void GIF2_present_opengl_picture(const unsigned char *rgba, int width, int height);
}
