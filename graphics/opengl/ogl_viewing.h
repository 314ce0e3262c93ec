// OpenGL viewing: the current view of the model (window limits, eye, focus,
// view angle, view kind) turned into the OpenGL viewport, projection and
// camera, the record a repaint sets it again from, the model box corners
// that bound the depth of the perspective and general views, and what
// belongs to the view rather than the model: the gradient background, the
// vane, the XOR cursors and the user clip planes.
//
// Viewing kinds: 0 perspective, 1..6 the standard views, 7..10 the corner
// (isometric) views, 11 the general view along a direction.
#pragma once

struct OglViewing {
    double near_value = 0.1, far_value = 100000.0;
    int last_kind = 6;
    // The repaint record.
    int viewport[4] = {0, 0, 1, 1};
    double perspective[4] = {60, 1, 0.1, 100000};  // field of view (degrees), aspect, near, far
    double ortho[6] = {-1, 1, -1, 1, -1, 1};
    double eye[3] = {0, 0, 1}, centre[3] = {0, 0, 0};
    int vane_copy = 0;
    int repaint = 0;
    double box_corners[8][3] = {};
    int clipping = 0, plane_count = 0;
    double planes[6][4] = {};
    int depth_planes = 0;  // the depth limits of a standard view are cutting
    int vane_on = 0;  // the vane switch of the view commands
    int gradient_rgb[3] = {-1, -1, -1};  // top colour of the background; -1: the background colour
};

OglViewing &ogl_viewing();

// The viewing kind of the current view: 0 in a perspective view, else the
// view kind (1..11).
int ogl_current_viewing_kind();
void OGL_setViewing(int kind);
void OGL_setViewingWMPAINT();
void OGL_setWMPaintMode(int on);
void OGL_updateBoxCorners();
void OGL_depthRange(double *nearest, double *farthest);
void OGL_vane();
void OGL_setGradientBackground();
void OGL_beginOverlay(int pen_choice);
void OGL_endOverlay();
void OGL_cursorLine(int x1, int y1, int x2, int y2, int pen_choice);
void OGL_drawCursorBox(int a, int b, int c, int d);
void OGL_drawCursorCircle(int x, int y, int px, int py);
// values: up to 24 (groups of four a, b, c, d); count: how many are given.
void OGL_setClipPlanes(int clipping, int new_planes, int count, const double values[24]);
void OGL_enableClipPlanes();
void OGL_disableClipPlanes();
