// Window hooks in the order they joined.
#include "shell/core/controls/hook_chain.h"

bool HookChainMap::join(HookLink *hook, const void *window) {
    if (hook->window_) leave(hook);
    if (!window) return false;
    auto at = first_.find(window);
    const bool first = at == first_.end();
    hook->next_ = first ? nullptr : at->second;
    hook->window_ = window;
    first_[window] = hook;
    return first;
}

bool HookChainMap::leave(HookLink *hook) {
    if (!hook->window_) return false;
    const void *window = hook->window_;
    auto at = first_.find(window);
    bool last = false;
    if (at != first_.end()) {
        if (at->second == hook) {
            if (hook->next_) {
                at->second = hook->next_;
            } else {
                first_.erase(at);
                last = true;
            }
        } else {
            for (HookLink *h = at->second; h; h = h->next_) {
                if (h->next_ == hook) {
                    h->next_ = hook->next_;
                    break;
                }
            }
        }
    }
    hook->window_ = nullptr;
    hook->next_ = nullptr;
    return last;
}

std::vector<HookLink *> HookChainMap::leave_all(const void *window) {
    std::vector<HookLink *> gone;
    for (auto at = first_.find(window); at != first_.end(); at = first_.find(window)) {
        gone.push_back(at->second);
        leave(at->second);
    }
    return gone;
}
