// Shapes in model files, the shape layer's side: the list of shapes to
// save (item order), the BREP text written from it and read back, and the
// ids the items of a load receive, by position. The model-file layer
// (model/model_files/) carries the text as the file's BREP definitions record and
// owns the temporary file it travels through.
#pragma once

extern "C" {
// Appends the shape of this id to the save list; an id in no list keeps
// its place with an empty shape, so later items keep their own shapes.
void sal_keep_shape_for_save(int shape_id);
void sal_reset_saved_shapes(void);
int sal_read_temp_brep(const char *path);
void sal_sub_shape_count(int *count);
int sal_sub_shape_id(int index, int *id);
}

// Fills the model-file hooks with the entries above.
void shape_model_files_attach();
