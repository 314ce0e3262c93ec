// The layer worker of SEE, IGNORE, TREAT and UNTREAT: the visibility and
// treatability of the chosen layers, the background switch, and the
// changed layers drawn (or erased) at once when asked for.
#pragma once

#include "commands/display/display_params.h"

// action: 1 show, 2 hide, 3 treatable, 4 not treatable. target 3: the
// layers marked in selection (entry 0: draw the change at once, for 1 and
// 2); any other target: the background switch (off for action 2, else on).
void layer_state_change(int action, int target, const LayerSelection &selection);
