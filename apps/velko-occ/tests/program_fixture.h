// The program's start for tests that run it in this process: its services
// attached (every time, as the program's start does) and the headless
// graphics windows and the interpreter started once per process (ctest runs
// each test alone, but a filter may run several in one).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/input/startup_tables.h"
#include "graphics/primitives/pen_state.h"
#include "gwin/graphics_start.h"

// Starts the program as above; true the first time in this process. Every
// call gives the current window's drawing area and the start-up view, so
// that a test does not see the view an earlier test in the same process left.
inline bool start_program_in_test() {
    program_attach_services();
    static bool started = false;
    if (started) {
        int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        query_window_extent(&xmin, &xmax, &ymin, &ymax);
        default_view_setup();
        return false;
    }
    gwin_start_headless(0);
    interp_start("");
    started = true;
    return true;
}

// A fresh folder under /tmp made the working folder for a test's life: the
// old working folder comes back and the folder goes, with whatever the test
// left in it, so that later tests never run in a removed folder.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const char *prefix) : old_(std::filesystem::current_path()) {
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data())) {
            folder_ = pattern;
            std::filesystem::current_path(folder_);
        }
    }
    ~ScopedWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder &) = delete;
    ScopedWorkingFolder &operator=(const ScopedWorkingFolder &) = delete;
    // Empty when no folder could be made.
    const std::string &path() const { return folder_; }

private:
    std::filesystem::path old_;
    std::string folder_;
};
