// The error-flag step shared by the by-reference wrappers.
#pragma once

// Stores 1 in *error when the wrapped routine failed (result 0), else 0;
// returns the result unchanged.
inline int flag_result(int result, int *error) {
    *error = result == 0 ? 1 : 0;
    return result;
}
