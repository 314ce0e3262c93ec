// The blend engine's hook table (blend_engine_hooks.h).
#include "modeller/operations/blend_engine_hooks.h"

#include "kernel/messages/output.h"

// The table is built on the first call, and all callers share and may change this one instance.
BlendEngineHooks &blend_engine_hooks() {
    static BlendEngineHooks hooks;
    return hooks;
}

int blend_engine_missing(const char *service) {
    vel_printf("(E) the blend engine is not available: %s\n", service);
    return 0;
}
