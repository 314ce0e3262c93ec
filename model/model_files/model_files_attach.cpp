// The model-file layer's entries of the item store's hooks and the undo
// bookmark files.
#include "model/model_files/model_files_attach.h"

#include <cstring>
#include <vector>

#include "kernel/file_layer/file_units.h"
#include "kernel/file_layer/word_files.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/model_files/model_file_write.h"
#include "model/store/model_stack.h"
#include "model/model_files/submodel_merge.h"
#include "model/model_files/submodel_shapes.h"

int bookmark_write(const char *path, ItemList *items) {
    int unit = 0, status = 0;
    mf_open_host_path(path, 1, &unit, &status);
    if (status) return 0;
    std::vector<ItemRecord *> chosen;
    for (int k = 0; k < list_length(items); ++k) chosen.push_back(list_item_at(items, k));
    int ok = model_file_write_list(unit, chosen, path);
    return model_closfile(unit) == 0 && ok ? 1 : 0;
}

int bookmark_read(const char *path, ItemRecord **first) {
    *first = nullptr;
    int unit = 0, status = 0;
    mf_open_host_path(path, 0, &unit, &status);
    if (status) return 0;
    // A bookmark that is no model file (a write that failed) restores
    // nothing rather than an empty model.
    int32_t mark = 0;
    int four = 4, layout = 0, swap = 0;
    if (mf_read_bytes(unit, &mark, four) != 4 || !model_mark_layout(mark, &layout, &swap)) {
        model_closfile(unit);
        return 0;
    }
    ModelLoaderState &state = model_loader_state();
    const int brep_seen = state.brep_seen;
    int total = 0, count = 0;
    int ok = model_file_load_items(path, int(std::strlen(path)), 0, 0, unit, first, &total, &count);
    model_closfile(unit);
    brep_temp_delete();
    state.brep_seen = brep_seen;
    return ok;
}

extern "C" void model_files_attach(void) {
    ModelStoreHooks &hooks = model_store_hooks();
    hooks.model_file_bbox = [](const char *name, int length, double box[6]) {
        return model_file_bbox(name, length, box, box + 3);
    };
    hooks.submodel_merge = submodel_merge;
    hooks.submodel_referenced = submodel_shapes_reference;
    hooks.bookmark_write = bookmark_write;
    hooks.bookmark_read = bookmark_read;
}
