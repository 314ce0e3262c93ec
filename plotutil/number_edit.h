// Number editing for the FORMAT interpreter: integers under I, O and Z,
// reals under F, E, D and G, into a field of at most w characters (w
// asterisks when the value does not fit).
#pragma once

#include "plotutil/format_state.h"

// letter 'I', 'O' or 'Z'; m the minimum digit count (-1 when none); w < 128;
// plus_signs writes "+" before positive values. field holds w + 1 bytes.
void intedit(long long value, char letter, int w, int m, bool plus_signs, char *field);
// The descriptor's letter is 'F', 'E', 'D' or 'G'; k the scale factor.
// field holds w + 1 bytes (w at most 127).
void fpedit(double value, const EditDescriptor &descriptor, int k, bool plus_signs, char *field);
