// The BREP text of a model's shapes: the all-shapes list written as one
// compound into a BREP file, and a BREP file read back into the sub-shape
// list (and the active list), child by child in the order they were saved.
// A saved item whose shape was in no list has an empty compound in its
// place, so that every later item still meets its own shape.
#pragma once

extern "C" {
// 1 written; 0 (after the layer's error box) when the file cannot be.
int brep_write_all_shapes(const char *path);
// 1 when the file was read and its shape is a compound whose children were
// registered; 0 otherwise (an unreadable or damaged file shows the error
// box first).
int brep_read_sub_shapes(const char *path);
void sub_shape_count(int *count);
// 1 and the id of sub-shape index (1-based); 0 beyond the list. A
// placeholder of a missing shape has the id 0.
int sub_shape_id(int index, int *id);
}

#include <TopoDS_Shape.hxx>

// Reads a BREP file's shape; false (and no message) for a file missing,
// damaged, or one the reader cannot read whole.
bool brep_file_shape(const char *path, TopoDS_Shape *shape);

// The layer's error and warning boxes: the shell's box where there is a
// window, an "(E) " or "(W) " line without a screen.
void shape_layer_box(const char *text, const char *title, bool error);
