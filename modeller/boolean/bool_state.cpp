// The boolean engine's global state and the face point limit accessors.
#include "modeller/boolean/bool_state.h"

#include "kernel/state/flags.h"

// Holds the operand and result pointers and the settings the engine's stages share; a break hit is
// latched here until bool_break_clear drops it.
SolidDefinition *uptr_a = nullptr;
SolidDefinition *uptr_b = nullptr;
SolidDefinition *uptr_c = nullptr;
int clash_mode = 0;

namespace {
int face_limit = kDefaultFaceLimit;
bool break_seen = false;
}  // namespace

bool bool_break_requested() {
    // With the latch set, the short circuit skips end_of_command_reset and the answer stays true.
    if (!break_seen && end_of_command_reset() != 0) break_seen = true;
    return break_seen;
}

void bool_break_clear() { break_seen = false; }

void ex_set_face_limit(int limit) { face_limit = limit > 0 ? limit : kDefaultFaceLimit; }

void ex_clear_face_limit() { face_limit = kDefaultFaceLimit; }

int ex_face_limit() { return face_limit; }
