// The one table of solid-instance picks (filled by the program's start-up).
#include "graphics/solids/solid_pick_hooks.h"

SolidPickHooks &solid_pick_hooks() {
    static SolidPickHooks hooks;
    return hooks;
}
