// Upper- and lower-case copies of words, as the scanner and the tables of
// the command language compare them (ASCII letters only).
#pragma once

#include <string>

#include "kernel/text/text_case.h"

inline std::string upper_copy(const char *text) {
    std::string out(text ? text : "");
    const int n = int(out.size());
    bytes_upper(out.data(), &n);
    return out;
}

inline std::string lower_copy(const char *text) {
    std::string out(text ? text : "");
    const int n = int(out.size());
    bytes_lower(out.data(), &n);
    return out;
}
