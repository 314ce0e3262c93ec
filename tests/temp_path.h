// A scratch file name of this test process. The same test program runs at
// once as single tests and whole (in one process, shuffled), so a fixed
// name in the temporary folder would be written and removed by another
// run half-way through.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

inline std::string test_temp_path(const std::string &name) {
    return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}
