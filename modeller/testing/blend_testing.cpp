// Counts and the reset for the blend tests (modeller/testing/blend_testing.h).
#include "modeller/testing/blend_testing.h"

#include "modeller/blends/loop/blend_pools.h"

// Walks blend lists to their null end, so a list linked into a ring would never finish, and reads
// or resets the engine's shared state.
int tg_count(const TgNode *loop) {
    int n = 0;
    for (; loop; loop = loop->next) ++n;
    return n;
}

int profile_count(const BlendProfile *list) {
    int n = 0;
    for (const BlendProfile *p = list; p; p = p->next) ++n;
    return n;
}

// Assigns a default-constructed state over the shared one.
void blend_state_reset() { blend_state() = BlendState(); }

int tg_pool_blocks() { return blend_tg_pool().block_count(); }
int profile_pool_blocks() { return blend_profile_pool().block_count(); }
