// A toolbar's lock without its toolkit: a locked bar has no close button
// and cannot be dragged, floated or docked elsewhere. A lock asked for
// before the bar is first shown waits for its first paint.
#pragma once

class ToolbarLock {
public:
    // What the bar has to do to its caption buttons and dragging.
    enum class Step { kNone, kLock, kUnlock };
    // A lock (1) or unlock (0) asked for; realized: the bar has been shown.
    Step set(int lock, bool realized);
    // The bar's first paint: a waiting lock is applied now.
    Step first_paint();
    bool locked() const { return locked_; }
    bool pending() const { return request_; }

private:
    bool locked_ = false, request_ = false;
};
