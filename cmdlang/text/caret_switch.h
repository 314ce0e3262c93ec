// The PATCH1740 switch of caret expansion as it was read (-1 not read yet),
// for the expansion and its test support.
#pragma once

int &caret_patch_switch();
