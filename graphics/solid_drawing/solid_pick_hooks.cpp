// The one table of solid-instance picks (filled by the program's start-up).
#include "graphics/solid_drawing/solid_pick_hooks.h"

SolidPickHooks &solid_pick_hooks() {
    static SolidPickHooks hooks;
    return hooks;
}
