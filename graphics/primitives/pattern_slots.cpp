// Pattern slots of polygon fills.
#include "graphics/primitives/pattern_slots.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kPatternNameMax = 95;

// Setting the handle to -1 makes a second call harmless: the delete hook is not called again for
// the same bitmap.
void drop_bitmap(PatternSlot &slot) {
    if (slot.bitmap >= 0 && window_layer_hooks().delete_object) window_layer_hooks().delete_object(slot.bitmap);
    slot.bitmap = -1;
}

}  // namespace

extern "C" {

// The name and its length are read before n is examined, so both pointers must be valid even when
// a slot is only deleted.
void define_pattern_slot(const int *n, const int *reuse, const char *name, const int *name_length,
                         const int *foreground, const int *background, const int *stretch, const int *placement,
                         int *status) {
    // The name ends at its length, at its first zero byte, or after 95
    // characters, whichever comes first.
    const std::string file(name, strnlen(name, size_t(std::clamp(*name_length, 0, kPatternNameMax))));
    if (*n >= -kPatternSlots && *n <= -1) {
        PatternSlot &slot = pattern_slot(-*n);
        drop_bitmap(slot);
        slot.defined = 0;
        *status = 0;
        return;
    }
    // The status is left untouched here, so a caller cannot rely on it after an n outside both
    // ranges.
    if (*n < 1 || *n > kPatternSlots) return;
    PatternSlot &slot = pattern_slot(*n);
    // Cleared before loading, so that a failed load leaves the slot undefined and not with its old
    // colours in use.
    slot.defined = 0;
    if (!*reuse) {
        drop_bitmap(slot);
        const WindowLayerHooks &h = window_layer_hooks();
        // A window layer without a loader counts as a failed load.
        const int bitmap = h.load_pattern_bitmap ? h.load_pattern_bitmap(file.c_str()) : -1;
        if (bitmap < 0) {
            *status = 1;
            return;
        }
        slot.bitmap = bitmap;
    }
    const int size = window_layer_hooks().palette_size ? window_layer_hooks().palette_size() : 256;
    // With a palette of 256, foreground 300 becomes 1. If the background is 1, the two now clash
    // and the background becomes 0. A background of -1 passes through unchanged.
    int fg = *foreground >= size ? 1 : *foreground;
    int bg = *background >= size ? 1 : *background;
    if (bg == fg) bg = fg != 0 ? 0 : 1;
    slot.foreground = fg;
    slot.background = bg;
    slot.stretch = short(*stretch);
    slot.placement = *placement;
    slot.defined = 1;
    *status = 0;
}

void define_user_cursor_stub(const int *index, const char *name) {
    vel_printf("UCUR : dummy : index = %d - name = %s\n", *index, name);
}

}  // extern "C"
