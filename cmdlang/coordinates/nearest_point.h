// The search for the point variable nearest to a reference point, over
// every point variable and every defined element of every point array, and
// the distance test against that reference point. Point operands (PN) and
// picking use it.
#pragma once

extern "C" {
// Mode 0 compares 3D distances to the reference point, mode 1 distances in
// the view plane (both points taken into the current view). The variable
// strictly closer than the best so far (at first max_distance) wins. name
// (name_size bytes, cut to fit) gets the variable name or "%s[%d]" for an
// array element, *name_length its length. *status 0 found (*distance its
// distance), else 1 with *distance = max_distance and an empty name. Mode 1
// without a view: message (16,270), status 1.
void nearest_point_variable(char *name, int name_size, int *name_length, double max_distance, int mode,
                            double *distance, const double reference[3], int *status);
// The distance of the point from the reference point of the last nearest
// search (3D, or in the view plane in mode 1) into *distance; 1 when it is
// smaller than max_distance, else 0.
int point_within_distance(const double point[3], double max_distance, double *distance, int mode);
}
