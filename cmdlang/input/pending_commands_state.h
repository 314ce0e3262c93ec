// The pending command text itself, for its own routines and the test
// support that reads and forgets it (cmdlang/testing).
#pragma once

#include <string>

// Empty when no command text waits.
std::string &cmd_pending_text_record();
