// The bookkeeping of window hooks: several objects watch one window's
// events, the hook joined last seeing them first. The map leads from a
// window to its newest hook, each hook to the one joined before it on the
// same window. The toolkit side does the watching; this keeps the order,
// and says when a window's first hook arrives and its last one goes.
#pragma once

#include <map>
#include <vector>

class HookLink {
public:
    const void *window() const { return window_; }
    HookLink *next() const { return next_; }

private:
    friend class HookChainMap;
    const void *window_ = nullptr;
    HookLink *next_ = nullptr;
};

class HookChainMap {
public:
    // The hook joins the window's chain (leaving the one it was in first);
    // true when it is the window's first hook.
    bool join(HookLink *hook, const void *window);
    // The hook leaves its chain; true when it was the window's last one.
    // A hook in no chain changes nothing (false).
    bool leave(HookLink *hook);
    // The window goes: every hook leaves, newest first; the hooks that left.
    std::vector<HookLink *> leave_all(const void *window);
    bool empty() const { return first_.empty(); }

private:
    std::map<const void *, HookLink *> first_;
};
