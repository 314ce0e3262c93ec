// The shape layer's entries of the model-file layer.
#include "exchange/shape/shape_model_files.h"

#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "kernel/messages/output.h"
#include "model/model_files/model_file_hooks.h"

namespace {

// Connects the shape registry to the hooks of the model-file layer, so that shapes are saved as
// one list and come back by position. A save clears the list, adds an entry for each item and
// writes it; a load reads the text first and then asks for the ids one by one. The order of the
// additions is all that ties an entry to its item.
int loaded_count() {
    int count = 0;
    sal_sub_shape_count(&count);
    return count;
}

int loaded_id(int k) {
    int id = 0;
    if (!sal_sub_shape_id(k, &id)) return 0;
    // A failed call also gives 0 but without this warning; only an entry that exists and has no
    // shape is reported.
    if (!id)
        vel_printf("(W) Shape item %d of the model file has no shape: its shape was missing when the file was "
                   "saved.\n",
                   k);
    return id;
}

int save_list_write(const char *path) {
    shape_layer_start();
    return brep_write_all_shapes(path);
}

}  // namespace

extern "C" {

void sal_keep_shape_for_save(int shape_id) {
    shape_layer_start();
    // Only the current slot's active list is searched, so an id registered under another slot
    // takes the empty entry below.
    if (shape_registry_lookup(shape_id)) {
        all_shapes_append_shape(shape_id, SAL_GetPurgeTriang());
        return;
    }
    shape_registry().all_shapes->Append(TopoDS_Shape());
}

void sal_reset_saved_shapes(void) {
    shape_layer_start();
    all_shapes_list_reset();
}

int sal_read_temp_brep(const char *path) {
    shape_layer_start();
    return brep_read_sub_shapes(path);
}

void sal_sub_shape_count(int *count) { sub_shape_count(count); }
int sal_sub_shape_id(int index, int *id) { return sub_shape_id(index, id); }
}

void shape_model_files_attach() {
    ModelFileHooks &h = model_file_hooks();
    h.set_loading_flag = sal_set_loading_flag;
    h.loading_flag_set = sal_get_loading_flag;
    h.save_list_clear = sal_reset_saved_shapes;
    h.save_list_add = sal_keep_shape_for_save;
    h.save_list_write = save_list_write;
    h.brep_read = sal_read_temp_brep;
    h.loaded_count = loaded_count;
    h.loaded_id = loaded_id;
}
