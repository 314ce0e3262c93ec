// The frame registry of the main frame.
#include "shell/core/bars/frame_registry.h"

#include <algorithm>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The list must already be ascending. An equal value is placed after those present, so duplicates
// are kept.
void insert_sorted(std::vector<int> &list, int value) {
    list.insert(std::upper_bound(list.begin(), list.end(), value), value);
}

}  // namespace

// The null test comes before the duplicate test, so a call without a frame answers 1 and prints
// nothing even for a registered window.
int FrameRegistry::RegisterMdiChild(void *frame, const std::string &title, int window, int flags, int command_id) {
    if (!frame) return 1;
    if (FindMdiChild(window)) {
        char text[96] = {0};
        get_message_text_by_value(3, 64, text);
        vel_printf("%s %d\n", text, window);
        return 0;
    }
    MdiChildRecord r;
    r.frame = frame;
    r.title = title;
    r.window = window;
    r.flags = flags;
    r.command_id = command_id;
    children_.push_back(r);
    return 1;
}

// The pointer leads into the vector itself: the caller can change the record through it, but must
// not keep it across a registration or removal, which may move the records.
MdiChildRecord *FrameRegistry::FindMdiChild(int window) {
    for (MdiChildRecord &r : children_)
        if (r.window == window) return &r;
    return nullptr;
}

bool FrameRegistry::RemoveMdiChild(int window) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->window == window) {
            // Erasing invalidates the iterator, so the loop has to end here.
            children_.erase(it);
            return true;
        }
    return false;
}

// The MDI map is asked first and therefore wins when a number is in both maps.
void *FrameRegistry::FindGraphicsFrame(int window) const {
    auto m = mdi_frames_.find(window);
    if (m != mdi_frames_.end()) return m->second;
    auto f = floating_frames_.find(window);
    return f == floating_frames_.end() ? nullptr : f->second;
}

std::vector<int> FrameRegistry::GetGraphicsWindowNumbers() const {
    std::vector<int> numbers;
    for (const auto &entry : floating_frames_) insert_sorted(numbers, entry.first);
    for (const auto &entry : mdi_frames_) insert_sorted(numbers, entry.first);
    return numbers;
}

int IndexOf(const std::vector<int> &list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : int(it - list.begin());
}

// The registry is built on the first call and shared by all callers afterwards.
FrameRegistry &frame_registry() {
    static FrameRegistry registry;
    return registry;
}
