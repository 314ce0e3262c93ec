// The attribute display selection.
#include "graphics/text/attribute_display.h"

namespace {

bool g_shown[kDisplayedAttributes] = {};

}  // namespace

void attribute_display_set(const int selected[kDisplayedAttributes], int on) {
    for (int k = 0; k < kDisplayedAttributes; ++k)
        if (selected[k]) g_shown[k] = on != 0;
}

bool attribute_displayed(int n) { return n >= 1 && n <= kDisplayedAttributes && g_shown[n - 1]; }

bool attribute_display_flag() {
    for (bool shown : g_shown)
        if (shown) return true;
    return false;
}

void attribute_display_reset() {
    for (bool &shown : g_shown) shown = false;
}
