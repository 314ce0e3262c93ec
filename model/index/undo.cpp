// The bookmark tables of the 16 workspaces, the bookmark files and the
// restoring of a bookmark into the active workspace.
#include "model/index/undo.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/undo_tables.h"
#include "platform/temp_files.h"

namespace undo_tables {

UndoState &undo_state() {
    static UndoState state;
    return state;
}

StackUndo &active_undo() { return undo_state().stacks[MUSTK_getActiveStack() - 1]; }

}  // namespace undo_tables

using namespace undo_tables;

namespace {

std::string setting(const char *name) {
    char *value = vel_getenv(name);
    std::string text = value ? value : "";
    std::free(value);
    return text;
}

bool switch_on(const char *name) {
    std::string value = setting(name);
    return !value.empty() && (value[0] == 'y' || value[0] == 'Y');
}

void read_settings() {
    UndoSettings &s = undo_state().settings;
    if (s.read) return;
    s.read = true;
    int levels = std::atoi(setting("MAX_UNDO_LEVELS").c_str());
    s.max_levels = levels > 0 ? levels : kDefaultLevels;
    s.autobookmark = switch_on("UNDO_AUTOBOOKMARK");
    s.force = switch_on("UNDO_FORCE_BOOKMARK");
    s.debug = switch_on("UNDO_DEBUG");
    s.folder = setting("TEMP");
    while (s.folder.size() > 1 && (s.folder.back() == '/' || s.folder.back() == '\\')) s.folder.pop_back();
    if (s.folder.empty()) s.folder = velko::temp_folder();
}

void drop_bookmarks(StackUndo *u, size_t from) {
    for (size_t k = from; k < u->table.size(); ++k) unlink(u->table[k].path.c_str());
    u->table.erase(u->table.begin() + long(from), u->table.end());
    if (u->position >= int(u->table.size())) u->position = int(u->table.size()) - 1;
}

// A new, empty bookmark file under its fixed name in the private folder.
bool make_bookmark_file(int stack_number, int bookmark_id, std::string *path) {
    UndoState &state = undo_state();
    if (state.private_folder.empty())
        state.private_folder = velko::make_private_folder(state.settings.folder, "velko-undo-");
    if (state.private_folder.empty()) return false;
    char name[96];
    std::snprintf(name, sizeof name, "u-bkmrk-%d-%d-%ld.mod", stack_number - 1, bookmark_id, long(getpid()));
    *path = state.private_folder + "/" + name;
    int fd = open(path->c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// The items a bookmark holds: the chain without parked items and items on
// excluded layers.
bool bookmarked(const ItemRecord *item) {
    return !(item_membership(item) & kMemberBuffer) && !layer_is_excluded(item->layer);
}

// Records what the file does not hold: ids, index orders, the switches.
void record_orders(ModelStack *stack, const std::vector<ItemRecord *> &items, Bookmark *b) {
    std::unordered_map<uint32_t, int> ordinal;
    for (size_t k = 0; k < items.size(); ++k) {
        ordinal[items[k]->handle] = int(k);
        b->ids.push_back(items[k]->id);
    }
    auto ordinals = [&](const IndexHeader *index) {
        std::vector<int> members;
        for (uint32_t handle : index_handles(index)) {
            auto found = ordinal.find(handle);
            if (found != ordinal.end()) members.push_back(found->second);
        }
        return members;
    };
    if (IndexTable *table = workspace_index_table(stack, false)) {
        for (int r = 0; r < kReservedIndexCount; ++r) b->reserved[r] = ordinals(&table->reserved[r]);
        for (const IndexHeader *index : table->named)
            b->named.emplace_back(std::string(index->name, kIndexNameBytes), ordinals(index));
    }
    b->next_id = stack->next_id;
    b->partitions_on = stack->partitions_on;
    const int *excluded = layer_state().excluded;
    b->skipped.assign(excluded, excluded + kLayerTableSize);
}

// 1 when the bookmark was written while the layer was excluded.
bool skipped_in(const Bookmark &b, int layer) {
    return layer != kEmptyLayerEntry && std::find(b.skipped.begin(), b.skipped.end(), layer) != b.skipped.end();
}

bool write_bookmark(StackUndo *u) {
    ModelStoreHooks &hooks = model_store_hooks();
    if (!hooks.bookmark_write) {
        model_message(16, 207);
        return false;
    }
    ModelStack *stack = active_stack();
    Bookmark b;
    if (!make_bookmark_file(MUSTK_getActiveStack(), u->next_bookmark, &b.path)) {
        model_message(16, 208);
        return false;
    }
    std::vector<ItemRecord *> items;
    for (ItemRecord *item = stack->head; item; item = item->next)
        if (bookmarked(item)) items.push_back(item);
    ItemList *list = list_create();
    bool ok = list != nullptr;
    for (size_t k = 0; ok && k < items.size(); ++k) ok = list_add_item(list, items[k]) >= 0;
    if (ok) {
        set_exclusion_switch(1);
        ok = hooks.bookmark_write(b.path.c_str(), list) != 0;
        set_exclusion_switch(0);
    }
    list_delete(list);
    if (!ok) {
        unlink(b.path.c_str());
        return false;
    }
    record_orders(stack, items, &b);
    ++u->next_bookmark;
    drop_bookmarks(u, size_t(u->position + 1));
    u->table.push_back(std::move(b));
    while (int(u->table.size()) > undo_state().settings.max_levels) {
        unlink(u->table.front().path.c_str());
        u->table.erase(u->table.begin());
    }
    u->position = int(u->table.size()) - 1;
    u->changed = 0;
    return true;
}

// What a bookmark's items became on a restore, by 0-based file ordinal:
// the item that now stands for each, and whether it joined the chain from
// the file (an item that stayed in the model keeps its own indexes).
struct Restored {
    std::vector<ItemRecord *> at;
    std::vector<bool> entered;
};

// The item at a 0-based file ordinal; null outside.
ItemRecord *at_ordinal(const Restored &r, int k) {
    return k >= 0 && size_t(k) < r.at.size() ? r.at[size_t(k)] : nullptr;
}

// The entered item at a 0-based file ordinal; null outside or for an item
// that stayed.
ItemRecord *entered_at(const Restored &r, int k) {
    return at_ordinal(r, k) && r.entered[size_t(k)] ? r.at[size_t(k)] : nullptr;
}

bool enter_restored(ModelStack *stack, const Bookmark &b, const Restored &r, bool indices) {
    std::unordered_set<uint32_t> in_reserved;
    for (int i = 0; i < kReservedIndexCount; ++i) {
        std::vector<uint32_t> handles;
        for (int k : b.reserved[i]) {
            ItemRecord *item = entered_at(r, k);
            if (!item || !in_reserved.insert(item->handle).second) continue;
            item_set_reserved_index(item, i);
            handles.push_back(item->handle);
        }
        if (!index_insert(reserved_index(stack, i, true), -1, handles)) return false;
    }
    for (size_t k = 0; k < r.at.size(); ++k) {
        ItemRecord *item = entered_at(r, int(k));
        if (!item || in_reserved.count(item->handle)) continue;
        if (item_reserved_index(item) == kNotReserved) item_set_reserved_index(item, kForegroundIndex);
        if (!index_insert(reserved_index(stack, item_reserved_index(item), true), -1, {item->handle})) return false;
    }
    if (!indices) return true;
    for (const auto &entry : b.named) {
        IndexHeader *index = index_lookup(entry.first.data(), kIndexNameBytes, 1);
        if (!index) return false;
        std::vector<uint32_t> handles;
        for (int k : entry.second)
            if (ItemRecord *item = entered_at(r, k)) handles.push_back(item->handle);
        if (!index_insert(index, -1, handles)) return false;
    }
    return true;
}

// Restores bookmark b in place of the state that bookmark left stands for.
bool restore(StackUndo *u, const Bookmark &b, const Bookmark &left) {
    ModelStoreHooks &hooks = model_store_hooks();
    if (!hooks.bookmark_read) {
        model_message(16, 207);
        return false;
    }
    ItemRecord *first = nullptr;
    if (!hooks.bookmark_read(b.path.c_str(), &first)) return false;
    std::vector<ItemRecord *> items;
    size_t bytes = 0;
    for (ItemRecord *item = first; item; item = item->next) {
        items.push_back(item);
        bytes += sizeof(ItemRecord) + item->size;
    }
    if (!model_memory_rebook(bytes, 1)) {
        item_free(first, 0);
        return false;
    }
    ModelStack *stack = active_stack();
    // A layer excluded when either bookmark was written is left alone too:
    // b cannot give its items back, nor can left, which the step leaves for
    // a redo or an undo to come back to.
    std::vector<ItemRecord *> current;
    for (ItemRecord *item = stack->head; item; item = item->next)
        if (bookmarked(item) && !skipped_in(b, item->layer) && !skipped_in(left, item->layer))
            current.push_back(item);
    delete_items(stack, current, false);

    // What is left are the items undo leaves alone (parked, or on a skipped
    // layer). One of them may also be in the bookmark, when it was parked
    // or its layer skipped after the bookmark was written: it stays as it
    // is, and the bookmark's copy is dropped, for an id names one item.
    std::unordered_map<int, ItemRecord *> stayed;
    int next_id = b.next_id;
    for (ItemRecord *kept = stack->head; kept; kept = kept->next) {
        stayed.emplace(kept->id, kept);
        if (kept->id >= next_id) next_id = kept->id + 1;
    }
    Restored r;
    r.at.resize(items.size());
    r.entered.resize(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        ItemRecord *item = items[k];
        item->next = item->prev = nullptr;
        item->id = k < b.ids.size() ? b.ids[k] : next_id++;
        auto kept = stayed.find(item->id);
        if (kept != stayed.end()) {
            item_record_release(item, 1);
            r.at[k] = kept->second;
            continue;
        }
        if (!u->indices)
            while (item_index_name_count(item) > 0 && item_index_name_remove(item, 0, 1)) {
            }
        chain_append(stack, item);
        r.at[k] = item;
        r.entered[k] = true;
    }
    // Generic dimensions come back with the file's 1-based ordinals; one
    // that names an item which stayed refers to that item.
    for (size_t k = 0; k < items.size(); ++k) {
        ItemRecord *item = entered_at(r, int(k));
        if (!item || std::abs(item->type) != kGdim) continue;
        for (size_t at : {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4}) {
            const ItemRecord *target = at_ordinal(r, item_int(item, at) - 1);
            item_set_int(item, at, target ? int32_t(target->handle) : 0);
        }
    }
    bool entered = enter_restored(stack, b, r, u->indices != 0);
    stack->next_id = next_id;
    stack->partitions_on = b.partitions_on;
    stack->modified = 1;
    u->changed = 0;
    return entered;
}

bool ready(StackUndo *u) {
    if (!u->active) {
        vel_printf("(E) undo is not active.\n");
        return false;
    }
    if (u->paused) {
        if (undo_state().settings.debug) vel_printf("(W) undo is paused.\n");
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

int undo_activate(int flag) {
    read_settings();
    StackUndo &u = active_undo();
    drop_bookmarks(&u, 0);
    u.position = -1;
    u.active = 0;
    u.paused = 0;
    u.changed = 0;
    if (!flag) return 1;
    if (!write_bookmark(&u)) return 0;
    u.active = 1;
    return 1;
}

void undo_set_paused(int flag) { active_undo().paused = flag ? 1 : 0; }

void undo_set_indices(int flag) { active_undo().indices = flag ? 1 : 0; }

void undo_skip_set(const int list[257]) {
    int table[kLayerTableSize];
    for (int k = 0; k < kLayerTableSize; ++k) table[k] = list[k] == kEmptyLayerEntry ? kEmptyLayerEntry : list[k] - 1;
    set_excluded_layers(table);
}

void undo_note_change(int /*kind*/) {
    StackUndo &u = active_undo();
    if (!u.active || u.paused) return;
    drop_bookmarks(&u, size_t(u.position + 1));
    u.changed = 1;
    if (undo_state().settings.autobookmark) write_bookmark(&u);
}

int undo_bookmark_write(int report) {
    StackUndo &u = active_undo();
    if (!u.active) {
        if (report) vel_printf("(E) undo is not active.\n");
        return 0;
    }
    if (u.paused) {
        if (undo_state().settings.debug) vel_printf("(W) undo is paused.\n");
        return 0;
    }
    if (!u.table.empty() && !u.changed && !undo_state().settings.force) return 0;
    return write_bookmark(&u) ? 1 : 0;
}

int undo_step(void) {
    StackUndo &u = active_undo();
    if (!ready(&u)) return 0;
    if (u.changed && !write_bookmark(&u)) return 0;
    if (u.position <= 0) {
        vel_printf("(W) no further undo is possible.\n");
        set_iferr(1);
        return 0;
    }
    if (!restore(&u, u.table[size_t(u.position - 1)], u.table[size_t(u.position)])) return 0;
    --u.position;
    return 1;
}

int undo_steps_run(int n) {
    int done = 0;
    for (int k = 0; k < n; ++k) {
        if (!undo_step()) break;
        ++done;
    }
    return done;
}

int redo_step(void) {
    StackUndo &u = active_undo();
    if (!ready(&u)) return 0;
    if (u.position + 1 >= int(u.table.size())) {
        vel_printf("(W) no redo is possible.\n");
        set_iferr(1);
        return 0;
    }
    if (!restore(&u, u.table[size_t(u.position + 1)], u.table[size_t(u.position)])) return 0;
    ++u.position;
    return 1;
}

int redo_steps_run(int n) {
    int done = 0;
    for (int k = 0; k < n; ++k) {
        if (!redo_step()) break;
        ++done;
    }
    return done;
}

void undo_reset_all(void) {
    UndoState &state = undo_state();
    for (StackUndo &u : state.stacks) {
        drop_bookmarks(&u, 0);
        u = StackUndo();
    }
    if (!state.private_folder.empty()) rmdir(state.private_folder.c_str());
    state.private_folder.clear();
    state.settings = UndoSettings();
}
}
