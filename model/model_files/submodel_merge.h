// Merging the items of a model file into the active workspace, placed and
// with the overrides of the submodel that stands for them.
#pragma once

extern "C" {
// Loads the items of the model file (name_length bytes), places them by the
// origin, the scale factors (scale_flag) and the axis matrix (axes_flag,
// rows), gives them the layer (1-based; only while the submodel layer switch
// is on and layer is 1 or more) and applies the pen-edit word (0: none);
// then appends them at the tail of the active workspace with new ids as new
// items (PARTITION or FOREGROUND, their named indexes kept). References of
// generic dimensions go to the merged items they name; the shapes carried
// by the file go to the merged shape items (or, without a shape layer, the
// text is kept with the workspace). box receives the box of the file's
// header (minimum then maximum corner) when the file has items, *id_out and
// *second_out the ids of the first and last merged item (0 when none).
// expand and option are taken as the builder passes them and change
// nothing here. 1 done (also for a file that cannot be opened, reported, or
// has no items); 0 when the file cannot be read or an item cannot be placed
// (nothing is merged), or when memory runs out (the items merged so far
// stay).
int submodel_merge(const double origin[3], const double scale[3], const double axes[9], int layer, int scale_flag,
                   int axes_flag, int pen_word, int name_length, const char *name, double box[6], int expand,
                   int option, int *id_out, int *second_out);
}
