// The blend engine's services that the blend and fillet fronts call: the
// engine rounds or fillets edges of uptr_a in the solid's local frame. It
// is a part of the system of its own that fills this table when it
// starts; an empty slot makes the front fail with an "(E) " line naming
// the service (blend_engine_missing).
#pragma once
#include <cstdint>

// What a service returns when the user's break stopped it before it
// changed the solid: neither success nor a failure with its own message.
constexpr int kBlendInterrupted = 2;

struct BlendEngineHooks {
    // Adds a segment of edges of uptr_a to the blend-loop selection; on a
    // refusal prints its reason and sets *err. Returns 1 on success.
    int (*blend_select_segment)(int32_t first, int32_t second, int32_t engine, int32_t selection, int32_t *result,
                                int32_t *err) = nullptr;
    // flag 0 undoes the last selected segment, 1 clears the selection.
    // Returns 1 on success.
    int (*blend_selection_undo)(int32_t flag, int32_t *result) = nullptr;
    // Blends the selected loop of edges with radius (local units); *shell
    // is the shell holding the blend faces. Returns 1, 0 after a message.
    int (*blend_loop)(int32_t blend_type, int32_t arc_count, double radius, int32_t *shell) = nullptr;
    // Fillets edge of uptr_a starting at vertex (0: either end) with two
    // radii (local units); *shell holds the fillet. Returns 1, 0 after a
    // message, kBlendInterrupted after a break.
    int (*fillet_edge)(int32_t edge, int32_t vertex, int32_t arc_count, double radius1, double radius2,
                       int32_t *shell) = nullptr;
};

BlendEngineHooks &blend_engine_hooks();

// The "(E) " line for an empty slot of the table; returns 0.
int blend_engine_missing(const char *service);
