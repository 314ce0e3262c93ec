// The attribute display selection.
#include "graphics/text/attribute_display.h"

#include "graphics/text/attribute_display_internal.h"

// The switches live in one function-local array that starts all off; callers share its address, so
// a change made through it persists.
bool *attribute_display_shown() {
    static bool shown[kDisplayedAttributes] = {};
    return shown;
}

void attribute_display_set(const int selected[kDisplayedAttributes], int on) {
    bool *shown = attribute_display_shown();
    for (int k = 0; k < kDisplayedAttributes; ++k)
        if (selected[k]) shown[k] = on != 0;
}
