// The seams of hidden-line removal to its later stages; see hl_stage_hooks.h.
#include "hiddenline/hl_stage_hooks.h"

#include "model/geometry/service_hooks.h"

namespace {
int g_missing = 0;
}

HlStageHooks &hl_stage_hooks() {
    static HlStageHooks hooks;
    return hooks;
}

void hl_stage_missing(const char *what) {
    service_missing(what);
    g_missing = 1;
}

int hl_stage_was_missing(void) { return g_missing; }
void hl_stage_missing_clear(void) { g_missing = 0; }
