// The blend state, its comparisons and the pools of the blend's working
// records.
#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/loop/blend_pools.h"

#include <cmath>
#include <cstring>
#include <new>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

// The pool is built on the first call and lives until the program ends. The accessor has external
// linkage, so other sources that include blend_pools.h share this same pool.
BlendTgPool &blend_tg_pool() {
    static BlendTgPool pool;
    return pool;
}

BlendProfilePool &blend_profile_pool() {
    static BlendProfilePool pool;
    return pool;
}

namespace {

BlendTgPool &tg_pool() { return blend_tg_pool(); }
BlendProfilePool &profile_pool() { return blend_profile_pool(); }

// Records come back from a pool with whatever their last user left, so every field is zeroed here.
// A null from a failed take passes through untouched.
template <typename T>
T *cleared(T *r) {
    if (r) std::memset(static_cast<void *>(r), 0, sizeof(T));
    return r;
}

// The limit grows with |v| itself, so blend_same_parameter judges the difference p - q and takes
// no account of how large p and q are.
double limit(double v, double scale) { return (std::fabs(v) + 1.0) * scale * modeller_tol; }

}  // namespace

BlendState &blend_state() {
    static BlendState state;
    return state;
}

bool blend_zero(double v, double scale) { return std::fabs(v) <= limit(v, scale); }
bool blend_positive(double v, double scale) { return v > limit(v, scale); }
bool blend_negative(double v, double scale) { return v < -limit(v, scale); }
bool blend_same_parameter(double p, double q, double scale) { return blend_zero(p - q, scale); }

// The count steps together span a quarter turn. A count of 2 is raised to 4, giving a step of pi /
// 8, 5 points and 15 doubles in each buffer.
int blend_set_profile_points(int count) {
    if (count < 4) count = 4;
    BlendState &s = blend_state();
    s.blend_angle_step = M_PI / (2.0 * count);
    s.profile_point_count = count + 1;
    try {
        s.prev_profile_points.resize(size_t(3 * s.profile_point_count));
        s.cur_profile_points.resize(size_t(3 * s.profile_point_count));
    } catch (const std::bad_alloc &) {
        vel_printf("\nError - system has run out of memory\n");
        return 0;
    }
    // Set after both resizes have succeeded, so the capacity keeps its former value when memory
    // runs out.
    s.cur_profile_capacity = s.profile_point_count;
    return 1;
}

IntervalNode *interval_new() { return cleared(interval_pool().take()); }
TgNode *tg_new() { return cleared(tg_pool().take()); }
BlendProfile *profile_new() { return cleared(profile_pool().take()); }

void interval_list_free(IntervalNode *chain) { pool_put_intervals(chain); }

void blend_offset_pool_release(TgNode *chain) {
    if (chain)
        tg_pool().give_back(chain);
    else
        tg_pool().free_all();
}

void profile_list_free(BlendProfile *chain) {
    if (!chain) {
        profile_pool().free_all();
        return;
    }
    // The null tests matter: interval_list_free(nullptr) empties the whole interval pool,
    // including intervals of profiles still in use.
    for (BlendProfile *p = chain; p; p = p->next) {
        if (p->neg_ivp) interval_list_free(p->neg_ivp);
        if (p->pos_ivp) interval_list_free(p->pos_ivp);
        p->neg_ivp = p->pos_ivp = nullptr;
    }
    profile_pool().give_back(chain);
}

void blend_release_working_records() {
    interval_list_free(nullptr);
    pool_put_intercepts(nullptr);
    blend_offset_pool_release(nullptr);
    profile_list_free(nullptr);
    BlendState &s = blend_state();
    // Swapping with an empty vector gives the memory back, which clear() would not do. The buffers
    // must be sized again through blend_set_profile_points before their next use.
    std::vector<double>().swap(s.prev_profile_points);
    std::vector<double>().swap(s.cur_profile_points);
    s.cur_profile_capacity = s.cur_profile_count = s.prev_profile_count = 0;
}
