// The menu layer's load buffers, counters, bar and popup position, shared
// only with its test support, which reads the counters and the entries
// loaded so far and puts the state back to its start.
#pragma once

#include <cstdint>
#include <vector>

#include "gwin/menus/menu_layer.h"

namespace gwin_internal {

struct MenuState {
    std::vector<char> pool;  // made on first use, freed after a bar is built
    std::vector<int32_t> words;
    MenuLoadCounters c;
    int menus_in_bar = 0;
    WindowHandle bar = kNoWindow;
    int next_x = 0, next_y = 0, next_set = 0;  // position of the next popup (y up from the bottom)
};

extern MenuState g_menu_state;
// The first count entries of the load buffers.
MenuEntrySet entries_of(int count);

}  // namespace gwin_internal
