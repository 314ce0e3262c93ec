// Declarations the check must let pass.
#pragma once
void movdc(const double p[3], double out[3], const double v[3], double s);
void select_viewport(int n, int redraw_title, int redraw_frame, int *status);
