// The boolean engine's global state and the face point limit accessors.
#include "modeller/boolean/bool_state.h"

SolidDefinition *uptr_a = nullptr;
SolidDefinition *uptr_b = nullptr;
SolidDefinition *uptr_c = nullptr;
int clash_mode = 0;

namespace {
int face_limit = kDefaultFaceLimit;
}

void ex_set_face_limit(int limit) { face_limit = limit > 0 ? limit : kDefaultFaceLimit; }

void ex_clear_face_limit() { face_limit = kDefaultFaceLimit; }

int ex_face_limit() { return face_limit; }
