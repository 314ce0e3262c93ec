// The close procedure's once-flag (set when the program was closed),
// shared only with the shell's test support, which clears it.
#pragma once

namespace shell_internal {
extern bool g_closed;
}
