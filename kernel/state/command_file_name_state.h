// Where set_current_file_name keeps the name of the running command file
// (empty while none runs). Nothing in the program reads it yet; the kernel's
// test support does (kernel/testing/kernel_testing.h).
#pragma once
#include <string>

std::string &command_file_name_kept();
