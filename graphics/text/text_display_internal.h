// Inside the graphics library only: the short-text flag (TEXT short 1,
// TEXT long 0), which text_display.cpp sets and the test support reads
// (graphics/testing).
#pragma once

int &short_text_switch();
