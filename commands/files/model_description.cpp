// The per-stack model description and sequence counter.
#include "commands/files/model_description.h"

#include <cstring>

#include "model/store/model_stack.h"

namespace {
// Keeps one description and counter a stack in a table that is blanked on the first request; slot
// 0 serves stack numbers outside 1 to 16.
WorkspaceModelInfo g_info[17];
bool g_started = false;
}  // namespace

const char *default_model_description() { return "        "; }

WorkspaceModelInfo &workspace_model_info() {
    if (!g_started) {
        // The field has no room for an ending zero, so exactly eight bytes are copied.
        for (WorkspaceModelInfo &info : g_info) std::memcpy(info.description, default_model_description(), 8);
        g_started = true;
    }
    int n = MUSTK_getActiveStack();
    if (n < 1 || n > 16) n = 0;
    return g_info[n];
}

void workspace_model_info_reset() {
    WorkspaceModelInfo &info = workspace_model_info();
    std::memcpy(info.description, default_model_description(), 8);
    info.sequence = 0;
}
