// The nesting words of submodel drawing and the box display switch that
// reference items follow (graphics/submodels/submodels.h).
#include "graphics/submodels/submodels.h"

#include "model/api/api_settings.h"

namespace {
const int kBoxDisplayOption = 5;
}

SubmodelNesting &submodel_nesting() {
    static SubmodelNesting nesting;
    return nesting;
}

bool box_display_on() { return program_switches().option[kBoxDisplayOption] != 0; }
