// What the WINDOW worker keeps between statements: the p switch of each
// viewport and the remembered title line. Only viewport_worker.cpp and the
// test-support library (commands/testing) include this.
#pragma once
#include <string>

#include "graphics/viewports/viewport_state.h"

struct WindowWorkerState {
    int p_switch[kViewports + 1] = {};
    int some_uses_p = 0;
    std::string shown_title;  // the title line while there are no viewports
};
WindowWorkerState &window_worker_state();
