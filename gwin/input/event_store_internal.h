// The button register of the event store (0 at the start, -1 empty and
// waiting for the next code, else the code kept): shared only with the
// store's test support, which puts it back to its start.
#pragma once

namespace gwin_internal {
extern int g_button_register;
}
