// The hook table of the model-file layer, the loader state its readers
// share and the BREP texts kept with the workspaces.
#include "model/model_files/model_file_hooks.h"

#include <unistd.h>

#include "model/model_files/model_file_older.h"
#include "model/model_files/submodel_layer_switch.h"
#include "model/store/model_stack.h"

namespace {

struct ModelFilesState {
    ModelFilesState() {
        // The older layouts are read by this layer itself.
        hooks.older_item_read = older_item_read;
        hooks.older_contour_convert = older_contour_convert;
    }
    ModelFileHooks hooks;
    ModelLoaderState loader;
    std::string kept[kStackCount];
};

ModelFilesState &files_state() {
    // The state is built on the first call, so code in another source file that fills hooks during
    // its own static initialisation finds a finished table whatever the initialisation order.
    static ModelFilesState state;
    return state;
}

}  // namespace

ModelFileHooks &model_file_hooks() { return files_state().hooks; }

bool shape_layer_present() {
    // One empty entry makes the whole shape layer count as absent, so a caller that gets true may
    // call each of these without testing it.
    const ModelFileHooks &h = model_file_hooks();
    return h.set_loading_flag && h.loading_flag_set && h.save_list_clear && h.save_list_add && h.save_list_write &&
           h.brep_read && h.loaded_count && h.loaded_id;
}

ModelLoaderState &model_loader_state() { return files_state().loader; }

extern "C" {

int submodel_layer_switch(void) { return submodel_layer_switch_on; }
}

int submodel_layer_switch_on = 1;

bool loader_set_source(const std::string &name) {
    if (name.size() >= 256) return false;
    ModelLoaderState &s = model_loader_state();
    s.source_name = name;
    s.shape_count = 0;
    // The last four characters go whatever they are: "PART.MDL" gives "PART", and a name of four
    // characters or fewer gives an empty submodel name.
    std::string short_name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    if (short_name.size() > 131) short_name.resize(131);
    s.submodel_name = short_name;
    return true;
}

void brep_temp_delete() {
    ModelLoaderState &s = model_loader_state();
    // The path is cleared even when unlink fails, so a second call does nothing.
    if (!s.brep_temp_path.empty()) unlink(s.brep_temp_path.c_str());
    s.brep_temp_path.clear();
}

std::string &kept_brep_text(int n) {
    // A number out of range shares the text of workspace 1 instead of indexing outside the array.
    if (n < 1 || n > kStackCount) n = 1;
    return files_state().kept[n - 1];
}

void kept_brep_texts_clear() {
    for (std::string &text : files_state().kept) text.clear();
}
