// Whether the drawing layer is started and the code-page mapping file it
// found. Only dwg_export.cpp and the test-support library
// (exchange/testing) include this.
#pragma once
#include <string>

struct DwgKitState {
    bool started = false;  // by the program's start, until its end
    int running = 0;       // exports and imports under way
    std::string mapping_path;
};
DwgKitState &dwg_kit_state();
