// Test support for the blend engine: counts of a track's pieces and of a
// profile list, the pools' block counts (that nothing leaks) and a reset to
// the state at load between cases. The programs never link this.
#pragma once

#include "modeller/blends/loop/blend_state.h"

// The pieces of a track in order.
int tg_count(const TgNode *loop);
// The profiles in a list.
int profile_count(const BlendProfile *list);
// Back to the state at load: selection gone, buffers released.
void blend_state_reset();
// Block counts of the blend pools.
int tg_pool_blocks();
int profile_pool_blocks();
