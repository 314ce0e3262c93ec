// Inside the graphics library only: the ten display switches of the
// attribute texts (index k for attribute k + 1), which attribute_display.cpp
// sets and the test support reads (graphics/testing).
#pragma once

#include "graphics/text/attribute_display.h"

bool *attribute_display_shown();
