// Words of hand-built plot files for the tests: a float as stored in a
// word, and the pen word of a colour.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernel/state/pen_word.h"

inline int32_t real_word(float f) {
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

inline int pen_word(int colour) {
    int zero = 0, word = 0;
    forpen(&word, &colour, &zero, &zero);
    return word;
}
