// What the name readers of the token array found last, for the readers
// and their test support.
#pragma once
#include "cmdlang/families/token_array.h"

LastValue &token_last_value();
