// The key handlers' own state beside the resize state, shared only with
// their test support, which puts it back to its start.
#pragma once

#include <string>

#include "gwin/graphics_targets.h"

namespace gwin_internal {

// A window whose size changed while another was current: the page it had
// before, taken up when it becomes current.
struct PendingPage {
    bool pending = false;
    int page[4] = {0, 0, 0, 0};
};

extern std::string g_command_echo;  // what typed characters put into the command input
extern std::string g_last_prompt;   // the last text given to GIF2_show_prompt
extern PendingPage g_pending[kGraphicsWindows + 1];

}  // namespace gwin_internal
