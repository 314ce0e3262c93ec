// Rectification of a placed image by control points: a scale and a shift
// fitted first, then, when they are not enough, polynomials of order 1..3
// without mixed terms fitted by least squares and the image resampled.
// Points are world points (x, y, z; z unused); the placement is the
// image's lower-left corner (world y upward) and world units per pixel.
#pragma once

#include "images/image_record.h"

extern "C" {
// 1 when the placement (and, where needed, the pixels) were rectified;
// 0 with the image, origin and scale as they came: fewer than 3 points,
// a singular system ("(mrectify) Cannot compute least squares !"), a
// result of less than half or more than twice the size, or memory short.
int mrectify(ImageRecord *image, int count, int order, const double (*from)[3], const double (*to)[3],
             double origin[3], double *scale);
// Normal equations of the count x terms design matrix (row by row) and
// their solution; 0 when singular.
int least_squares_solve(int count, int terms, const double *design, const double *rhs, double *solution);
// Gaussian elimination with partial pivoting of the size x size matrix
// (row by row, changed); 0 when a pivot is below 1e-7.
int gauss_solve(int size, double *matrix, double *rhs, double *solution);
}
