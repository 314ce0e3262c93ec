// The message window's normal colour, learned once from the first line
// that holds no "(E)" and does not begin with "(W)" (kMessageTextColour
// until then); shared only with the shell's test support, which reads it
// and puts it back.
#pragma once

#include <cstdint>

namespace shell_internal {
extern uint32_t g_normal_colour;
}
