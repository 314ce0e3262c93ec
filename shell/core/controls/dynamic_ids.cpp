// The dynamic command id pool.
#include "shell/core/controls/dynamic_ids.h"

#include "shell/core/controls/command_states.h"

#include <algorithm>

#include "shell/core/controls/message_box_layout.h"

namespace {

// Hands out command ids from a free list used as a stack and keeps each id's command item. Every
// allocator goes through take, which moves an id from free_ to in_use_; Release moves it back and
// also clears its mark in the table of disabled commands. Only Allocate reports an exhausted pool,
// by default through this error box.
void error_box(const char *text) { shell_message_box(text, "", kMbIconError); }

// Only a lower-case ".ico" makes an icon file; anything else is a bitmap.
void set_icon(DynamicCommand &c, const std::string &icon_file) {
    c.icon_file = icon_file;
    c.icon_is_ico = icon_file.find(".ico") != std::string::npos;
}

}  // namespace

DynamicCommandIdPool::DynamicCommandIdPool() : report_(error_box) {
    for (int id = kFirstDynamicId; id <= kLastDynamicId; ++id) free_.push_back(id);
}

int DynamicCommandIdPool::take() {
    // The answer 1 lies outside 40001 to 42048, so a caller can tell it from a real id.
    if (free_.empty()) return kExhaustedId;
    const int id = free_.back();
    free_.pop_back();
    in_use_.push_back(id);
    return id;
}

int DynamicCommandIdPool::Allocate() {
    const int id = take();
    if (id == kExhaustedId) {
        if (report_) report_("Not allowed more than 2048 dynamic IDS");
        return id;
    }
    control_ids_[id] = id;
    return id;
}

int DynamicCommandIdPool::AllocateCommand(const std::string &icon_file, const std::string &text) {
    const int id = take();
    if (id == kExhaustedId) return id;
    control_ids_[id] = id;
    DynamicCommand &c = commands_[id];
    c.text = text;
    set_icon(c, icon_file);
    return id;
}

int DynamicCommandIdPool::AllocateMenuCommand(bool with_icon, const std::string &icon_file, const std::string &text) {
    const int id = take();
    if (id == kExhaustedId) return id;
    menu_ids_[id] = id;
    DynamicCommand &c = commands_[id];
    c.text = text;
    c.menu = true;
    if (with_icon) set_icon(c, icon_file);
    return id;
}

void DynamicCommandIdPool::Release(int id) {
    auto it = std::find(in_use_.begin(), in_use_.end(), id);
    // An id released twice must not enter the free list twice, or two controls would be given the
    // same one.
    if (it != in_use_.end()) {
        in_use_.erase(it);
        free_.push_back(id);
    }
    control_ids_.erase(id);
    // A disabled mark must not reach the next control given the id.
    disabled_commands().drop(id);
}

void DynamicCommandIdPool::ReleaseCommand(int id) {
    Release(id);
    commands_.erase(id);
}

void DynamicCommandIdPool::ReleaseMenuCommands() {
    const std::map<int, int> ids = menu_ids_;
    for (const auto &entry : ids) ReleaseCommand(entry.first);
    // Release does not touch menu_ids_, so without this a later call would release ids that may by
    // then belong to other controls.
    menu_ids_.clear();
}

// The pointer leads into the map: it stays valid while other ids come and go, but not after this
// id's item is released.
const DynamicCommand *DynamicCommandIdPool::command(int id) const {
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : &it->second;
}

DynamicCommandIdPool &dynamic_command_ids() {
    static DynamicCommandIdPool pool;
    return pool;
}
