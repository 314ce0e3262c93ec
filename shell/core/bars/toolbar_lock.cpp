// The toolbar's lock.
#include "shell/core/bars/toolbar_lock.h"

ToolbarLock::Step ToolbarLock::set(int lock, bool realized) {
    // Before the bar is shown only the request is noted, and the last one counts.
    if (!realized) {
        request_ = lock != 0;
        return Step::kNone;
    }
    // A call on a shown bar overrides a waiting request, which must not lock it at a later paint.
    request_ = false;
    if (lock != 0 && !locked_) {
        locked_ = true;
        return Step::kLock;
    }
    if (lock == 0 && locked_) {
        locked_ = false;
        return Step::kUnlock;
    }
    return Step::kNone;
}

ToolbarLock::Step ToolbarLock::first_paint() {
    if (!request_) return Step::kNone;
    request_ = false;
    if (locked_) return Step::kNone;
    locked_ = true;
    return Step::kLock;
}
