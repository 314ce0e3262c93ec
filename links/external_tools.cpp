// Command lines of the tools, started from argument vectors.
#include "links/external_tools.h"

#include <string>

#include "platform/child_process.h"

extern "C" int run_command(const char *line) { return velko::run_command_line(line ? line : "", false); }
