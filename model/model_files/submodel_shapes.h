// The shapes of shape-layer items (profiles, bodies, shells, surfaces and
// curves) that travel with a model file as BREP text, given back to the
// items read from the file:
// - merging a file: the shape layer turns the text into new shapes and the
//   k-th new shape goes to the k-th shape item merged (merged_shapes_assign);
// - referencing a file as a submodel: the new shapes are made once per file
//   and their ids kept in environment variables "$$##-<file>-<k>"
//   (shape_ids_record); every later reading of that file takes the ids from
//   there (shape_id_from_variable) instead of making the shapes again.
//
// Shape ids lie at byte 176 of profiles (20) and curves (26) and at byte 188
// of bodies, shells and surfaces (23-25). Here type codes are compared as
// stored: a joined item (negative code) is no shape item.
#pragma once

struct ItemRecord;

extern "C" {
// Remembers the id that the next item of the active workspace will get as
// the first merged id.
void merge_first_id_remember(void);
// The shape layer reads the temporary BREP file of the last read; the k-th
// new shape's id goes to the k-th shape item from the first merged id on.
// 1 done (also when no shape item follows); 0 when the shape layer is
// missing or cannot read the file, or the walk breaks down.
int merged_shapes_assign(void);
// The merged shape items of a file without shapes hold no shape ids.
void merged_shapes_clear(void);
// Finds the item with the first merged id and, from it on, the first shape
// item; 1 when found (it stands ready for merged_shape_next), else 0.
int merged_shape_first(void);
// The shape item ready after merged_shape_first, then each further one; 1
// with *item, 0 when the chain ends.
int merged_shape_next(ItemRecord **item);
// The shape layer reads the temporary BREP file; for k = 1, 2, ... the id
// of the k-th new shape is kept in the shape-id variable of the file name
// (zero-terminated) and k. Nothing without a shape layer or when the file
// cannot be read; otherwise the file counts as recorded.
void shape_ids_record(const char *name);
// The shape id kept for the file and position k (1-based); 0 when the
// variable is absent. Stored in *id and returned.
int shape_id_from_variable(const char *name, int k, int *id);
}

// The submodel builder's step after it built a submodel item that names a
// model file: the file is walked once; when it carries shapes they are
// recorded (once per file), and from then on the readers take the shape ids
// of that file from the variables. A file that cannot be opened is left
// alone (the builder has reported it). Names of 256 bytes or more are not
// recorded.
void submodel_shapes_reference(const char *name, int length);

// Appends the text of the temporary BREP file to the text kept with the
// active workspace (the shape layer is missing); false when it cannot be read.
bool brep_temp_keep();
