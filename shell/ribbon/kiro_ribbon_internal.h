// The ribbon's kept state beside the bar itself, shared only with the
// shell's test support, which reads the current file and puts the state
// back to its start.
#pragma once

#include <string>

namespace shell_internal {
extern std::string g_current;  // the current description file (empty before the first load)
extern bool g_editable;        // cleared while the whole ribbon is frozen
extern int g_selected;         // the selected page without a view
}  // namespace shell_internal
