// Test support of the model database (model_testing.h).
#include "model/testing/model_testing.h"

#include <cstdlib>
#include <cstring>

#include "model/api/api_settings.h"
#include "model/api/time_text_switch.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_name_state.h"
#include "model/model_files/submodel_layer_switch.h"
#include "model/geometry/tee_list_state.h"
#include "model/index/undo_tables.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/store/model_memory.h"

size_t model_item_bytes_in_use() { return model_memory_state::counters.item_bytes; }

size_t item_records_alive() { return item_handle_table.alive; }

// Each freed chunk keeps the ref of the next free chunk of its class in its first four bytes, so
// the count follows that chain from the head of the class until a ref of 0.
size_t model_free_chunks(size_t size) {
    // Larger sizes have no class, so class_of must not be asked for them.
    if (size > model_memory_state::kSmallMax) return 0;
    size_t n = 0;
    for (uint32_t ref = model_memory_state::pool.free[model_memory_state::class_of(size)]; ref; ++n)
        std::memcpy(&ref, model_arena_at(ref), 4);
    return n;
}

// A negative n is stored as 0 and so cancels a pending failure too.
void model_alloc_fail_after(int n) { model_memory_state::counters.fail_countdown = n > 0 ? n : 0; }

void program_switches_reset() { program_switches() = ProgramSwitches(); }

// The keep-occurrence pair lives in this state, so the reset undoes set_keep_occurrence as well.
void layer_state_reset() { layer_state() = LayerState(); }

void set_keep_occurrence(int first, int second) {
    layer_state().keep_occurrence[0] = first ? 1 : 0;
    layer_state().keep_occurrence[1] = second ? 1 : 0;
}

// The type is compared without its sign, because a joined item carries its type negated.
int custom_word_count(const ItemRecord *item) {
    return std::abs(item->type) == kCustom ? item_int(item, custom_layout::count) : 0;
}

// Words are four bytes apart: k = 3 is read 12 bytes behind the first one. The range check must
// come first, since item_int is given only an offset.
int32_t custom_word(const ItemRecord *item, int k) {
    if (k < 0 || k >= custom_word_count(item)) return 0;
    return item_int(item, custom_layout::words + 4 * size_t(k));
}

int undo_bookmark_count() { return int(undo_tables::active_undo().table.size()); }

int undo_position() { return undo_tables::active_undo().position; }

std::string undo_bookmark_path(int k) {
    const undo_tables::StackUndo &u = undo_tables::active_undo();
    return k >= 0 && size_t(k) < u.table.size() ? u.table[size_t(k)].path : std::string();
}

void set_time_hundredths(int on) { time_hundredths_switch = on ? 1 : 0; }

ItemList *tee_list() { return g_tee_list; }

void set_submodel_layer_switch(int on) { submodel_layer_switch_on = on ? 1 : 0; }

// The pointer goes into the text's own buffer, so it must not be kept across a change of the name.
const char *current_model_file_name() { return current_model_file_name_text().c_str(); }

void model_files_reset() {
    brep_temp_delete();
    model_loader_state() = ModelLoaderState();
    // The start-up value of this switch is on, and it is no part of the loader state, so it is put
    // back by itself.
    submodel_layer_switch_on = 1;
    kept_brep_texts_clear();
}
