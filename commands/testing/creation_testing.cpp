// The creation statements' change count, from its internal header.
#include "commands/creation/commit_state.h"
#include "commands/testing/command_state_testing.h"

int creation_change_count() { return g_creation_change_count; }
