// Re-attaching the shapes of merged and referenced submodel files.
#include "model/model_files/submodel_shapes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_stack.h"

namespace {

// State of the one walk over merged shape items, shared by the functions below.
// merge_first_id_remember must run before the first merged item is entered, while the next free id
// is still the one that item will get. merged_shape_first then searches from that id and
// merged_shape_next steps on, so only one walk can be under way at a time.
struct ShapeWalk {
    int first_merged_id = 0;
    ItemRecord *cursor = nullptr;
    bool first_found = false;
};

ShapeWalk &walk() {
    static ShapeWalk w;
    return w;
}

// For file "a.mdl" and k = 3 this gives "$$##-a.mdl-3". Recording and lookup both form their names
// here, so a change to the pattern reaches both.
std::string variable_name(const char *file, int k) {
    char number[16];
    std::snprintf(number, sizeof number, "-%d", k);
    return std::string("$$##-") + file + number;
}

// The shape layer reads the temporary BREP file; false without a layer,
// without a file or when it cannot.
bool shapes_read_from_temp() {
    ModelFileHooks &hooks = model_file_hooks();
    const std::string &path = model_loader_state().brep_temp_path;
    return shape_layer_present() && !path.empty() && hooks.brep_read(path.c_str());
}

}  // namespace

extern "C" {

void merge_first_id_remember(void) { walk().first_merged_id = next_item_id(); }

// The cursor is emptied before the search, so after a failed search merged_shape_next returns 0
// instead of going on from an earlier walk.
int merged_shape_first(void) {
    ShapeWalk &w = walk();
    w.cursor = nullptr;
    w.first_found = false;
    ItemRecord *item = item_find_by_id(w.first_merged_id);
    while (item && !item_is_shape_type(item->type)) item = item->next;
    if (!item) return 0;
    w.cursor = item;
    w.first_found = true;
    return 1;
}

int merged_shape_next(ItemRecord **item) {
    ShapeWalk &w = walk();
    *item = nullptr;
    if (!w.cursor) return 0;
    // The first call hands out the item merged_shape_first stopped at; without this flag the walk
    // would step past it.
    if (w.first_found) {
        w.first_found = false;
    } else {
        ItemRecord *next = w.cursor->next;
        while (next && !item_is_shape_type(next->type)) next = next->next;
        if (!next) return 0;
        w.cursor = next;
    }
    *item = w.cursor;
    return 1;
}

namespace {

// Gives the merged shape items the ids of the n shapes read, in order; the
// items beyond them get none.
void merged_ids_give(int n) {
    ModelFileHooks &hooks = model_file_hooks();
    if (!merged_shape_first()) return;
    int k = 0;
    for (ItemRecord *item = nullptr; merged_shape_next(&item) && item;) {
        // With n = 2 and three shape items, the items get loaded_id(1), loaded_id(2) and 0. With n
        // = 0 every one gets 0, which is how merged_shapes_clear works.
        const int id = ++k <= n ? hooks.loaded_id(k) : 0;
        // Bodies, shells and surfaces keep the id at another offset than profiles and curves, so
        // the type must pick the field.
        const bool body = item->type >= kShapeBody && item->type <= kShapeSurface;
        item_set_int(item, body ? shape_layout::body_shape_id : shape_layout::shape_id, id);
    }
}

}  // namespace

void merged_shapes_clear(void) { merged_ids_give(0); }

int merged_shapes_assign(void) {
    // Ids kept in a file belong to the run that wrote it: a merged item
    // that gets no shape from this reading holds none, so that it can never
    // reach another shape of this run.
    const bool read = shapes_read_from_temp();
    ModelFileHooks &hooks = model_file_hooks();
    merged_ids_give(read ? hooks.loaded_count() : 0);
    return read ? 1 : 0;
}

void shape_ids_record(const char *name) {
    if (!name || !shapes_read_from_temp()) return;
    ModelFileHooks &hooks = model_file_hooks();
    const int n = hooks.loaded_count();
    for (int k = 1; k <= n; ++k) {
        const int id = hooks.loaded_id(k);
        // A zero id ends the recording; no variable is written for this k or the later ones.
        if (!id) break;
        std::string variable = variable_name(name, k);
        char value[16];
        int value_length = std::snprintf(value, sizeof value, "%d", id);
        int name_length = int(variable.size()), status = 0;
        envstore_set(variable.data(), &name_length, value, &value_length, &status);
    }
    std::vector<std::string> &recorded = model_loader_state().recorded_files;
    // The name is entered once, even when no id was stored, and submodel_shapes_reference then
    // skips walking the file again.
    if (std::find(recorded.begin(), recorded.end(), name) == recorded.end()) recorded.push_back(name);
}

int shape_id_from_variable(const char *name, int k, int *id) {
    *id = 0;
    std::string variable = variable_name(name ? name : "", k);
    char value[kSettingValueMax + 1];
    // Status starts as failure, so *id stays 0 unless envstore_get reports success.
    int name_length = int(variable.size()), value_length = 0, status = 1;
    envstore_get(variable.data(), &name_length, value, &value_length, &status);
    if (status == 0) *id = std::atoi(value);
    return *id;
}
}

void submodel_shapes_reference(const char *name, int length) {
    if (!name || length <= 0 || length >= 256) return;
    const std::string file(name, size_t(length));
    ModelLoaderState &s = model_loader_state();
    // Switched off before any early return, so a file that cannot be opened or has no shapes does
    // not leave the readers on the variables of an earlier file.
    s.shape_ids_from_variables = 0;
    const bool recorded = std::find(s.recorded_files.begin(), s.recorded_files.end(), file) != s.recorded_files.end();
    bool shapes = recorded;
    if (!recorded) {
        int unit = 0;
        // This open only tests the file and is closed again at once. Its success value is 0,
        // whereas model_openfile below returns non-zero on success.
        if (model_file_open_read(name, length, &unit) != 0) return;
        model_closfile(unit);
        std::vector<unsigned char> buffer(1024);
        int bytes = 0, position = 0, layout = 0, swap = 0;
        if (!model_openfile(name, length, buffer.data(), int(buffer.size()), &unit, &bytes, &position, &layout,
                            &swap))
            return;
        // Cleared before the walk, so that its value afterwards speaks for this file alone.
        s.brep_seen = 0;
        for (;;) {
            ItemRecord *item = nullptr;
            if (!model_nextitem(buffer.data(), int(buffer.size()), &position, &bytes, unit, 0, 0, layout, swap,
                                &item) ||
                !item)
                break;
            // The items are not kept: the walk serves only to learn whether the file carries
            // shapes.
            item_free(item, 0);
        }
        model_closfile(unit);
        shapes = s.brep_seen != 0;
        if (shapes) {
            // Recording reads the temporary BREP file, so it has to come before the deletion.
            shape_ids_record(file.c_str());
            brep_temp_delete();
        }
        s.brep_seen = 0;
    }
    if (!shapes) return;
    // A file recorded earlier comes straight here without being opened.
    s.shape_ids_from_variables = 1;
    loader_set_source(file);
}

bool brep_temp_keep() {
    const std::string &path = model_loader_state().brep_temp_path;
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Appended, not assigned, so the texts of several merged files gather in one workspace. The
    // temporary file stays; shapes_tie deletes it afterwards.
    kept_brep_text(MUSTK_getActiveStack()) += text;
    return true;
}
