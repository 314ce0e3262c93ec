// The port with the real kernel in every entry, the one the shell starts
// with; shared only with the shell's test support, which puts it back
// after a test replaced entries.
#pragma once

#include "shell/core/kernel_port.h"

namespace shell_internal {
ShellKernelPort real_port();
}
