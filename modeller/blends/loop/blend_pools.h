// The pools the blend's tracks and profiles come from. Only blend_state.cpp
// and the test-support library (modeller/testing) include this: the blend
// itself takes and gives back records through blend_state.h.
#pragma once

#include "modeller/blends/loop/blend_state.h"
#include "modeller/boolean/bool_pools.h"

constexpr int kTgNodesPerBlock = 64;
constexpr int kProfilesPerBlock = 64;
using BlendTgPool = RecordPool<TgNode, kTgNodesPerBlock>;
using BlendProfilePool = RecordPool<BlendProfile, kProfilesPerBlock>;

BlendTgPool &blend_tg_pool();
BlendProfilePool &blend_profile_pool();
