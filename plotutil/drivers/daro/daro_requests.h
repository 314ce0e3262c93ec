// The value forms of the stream's by-reference entries (daro_call_move,
// daro_call_op, daro_call_raster, daro_raster_row), which the drivers
// call: the numbers come by value; the coordinates and arguments an answer
// is written into, and the pixel values, stay pointers.
#pragma once

// The move or inquiry request code with the pen at or the answer into
// (*x, *y).
void daro_move_request(float *x, float *y, int code);
// The stream operation with its arguments (answers come back in them).
void daro_operation(int *a1, int *a2, int operation, const char *text);
// count pixel values with digits (2: two code characters a value) as one
// raster run.
void daro_raster_values(const int *values, int count, int digits);
// One raster block of rows x columns colour numbers at the pixel sizes
// pixel_x, pixel_y (cm).
void daro_raster_row_values(float pixel_x, float pixel_y, int rows, int columns, const int *values);
