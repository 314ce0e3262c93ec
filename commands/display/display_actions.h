// The final actions of the display statements: each reads the blocks its
// statement filled (display_params.h) and hands the request to the view,
// projection, zoom, layer, hidden-line and shading services, printing and
// refusing the same way whoever calls it.
#pragma once

void dsp_show(void);
void dsp_fit(void);
// code: 1 PLANIMETRIC, 2 UNDERNEATH, 3 EAST, 4 WEST, 5 NORTH, 6 SOUTH.
void dsp_view_direction(int code);
void dsp_isometric(int quadrant);
void dsp_orthogonal(void);
void dsp_perspective(void);
// code: 1 ANGLE, 2 DEPTH, 3 SCOPE, 4 VISTA, 5 ZOOM, 6 SCREENSIZE, 7
// ELEVATION; mode: DEPTH without a value, VISTA J (1), ZOOM's "%" (1 after
// the number, 2 before it).
void dsp_view_value(int code, double value, int mode);
void dsp_set_eye(const double point[3]);
void dsp_set_focus(const double point[3]);
void dsp_spin(void);
void dsp_scroll(void);
void dsp_magnify(void);
void dsp_magnify_speed(double speed);
void dsp_joystick(void);
// kind: 1 BLOWUP, 2 SHRINK, 3 PAN.
void dsp_zoom_window(int kind);
// BOX (cube 0) and CUBE (cube 1): the box request of kind with no data; two
// points; a cloth (0..4, 0 the last one).
void dsp_box(int cube, int kind, const double *data);
void dsp_box_points(int cube, const double first[3], const double second[3]);
void dsp_box_cloth(int cube, int cloth);
// action: 1 SEE, 2 IGNORE, 3 TREAT, 4 UNTREAT; target 3 the chosen layers,
// 1 the background.
void dsp_layers(int action, int target);
// DISORDER on (1) or off (0), and the list.
void dsp_order_switch(int on);
void dsp_order_apply(void);
void dsp_rotated_apply(void);
void dsp_hide(void);
void dsp_shade(void);
