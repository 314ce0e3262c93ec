// The point records of a model file's header read back, placed: the values
// of the point variables saved with a model, mapped through the placement
// of the submodel that refers to the file, or through one the caller gives.
// They come back as a kernel array of 28-byte records (point number, then
// x, y, z as doubles), made for 20 records and grown by 20.
#pragma once

extern "C" {
// The point records of the model file named by the submodel item with the
// id, placed by the submodel (its scale factors when its scale flag is set,
// its axes when its axes flag is set, its origin). all_flag: every record;
// otherwise only numbers from first on, and up to last (last below 1: no
// upper bound). *array (0 when no record was read) and *count. 1 done; 0
// when no submodel has the id (message (16, 19)), the file cannot be opened
// (reported) or read, or it is no model file.
int submodel_points_read(int id, int all_flag, int first, int last, int *array, int *count);
// The same for the named file and a placement given by the caller: the
// origin (origin_flag), the scale factors (scale_flag) and the three axes
// (axes_flag; axis i is axes[3i..3i+2]). Records from first on and up to
// last as above.
int model_points_read(const char *name, int length, int first, int last, int origin_flag, const double origin[3],
                      int scale_flag, const double scale[3], int axes_flag, const double axes[9], int *array,
                      int *count);
}
