// The pull parameters and their check before the transform worker runs.
#include "commands/model/transforms/pull_params.h"

#include <algorithm>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "commands/model/transforms/transforms.h"

// Keeps a pull's settings in one static block that lasts between drags, then checks them and
// starts the drag. pull_reset has to come first, because it wipes the shared transform and region
// blocks and option p; the setters can follow in any order before pull_run. The time-out lives
// apart, so a reset does not touch it.
PullParams &pull_params() {
    static PullParams params;
    return params;
}

namespace {
PullTimeout g_pull_timeout;
}

void set_pull_timeout(int value) {
    // Switching off keeps the last number: 30 and then 0 leaves value at 30, so test the on flag
    // before using it.
    g_pull_timeout.on = value != 0;
    if (value != 0) g_pull_timeout.value = value;
}

const PullTimeout &pull_timeout() { return g_pull_timeout; }

extern "C" void pull_reset(void) {
    PullParams &p = pull_params();
    transform_params() = TransformParams();
    region_params() = RegionParams();
    p.option_p = 0;
    p.translate = p.rotate = p.direction = 0;
    p.centre_given = 0;
    p.no_mode = 1;
    p.started = 1;
}

extern "C" void pull_set_translate(void) {
    pull_params().translate = 1;
    pull_params().no_mode = 0;
}

extern "C" void pull_set_rotate(void) {
    pull_params().rotate = 1;
    pull_params().no_mode = 0;
}

extern "C" void pull_set_direction(const double first[3], const double second[3]) {
    PullParams &p = pull_params();
    p.direction = 1;
    p.no_mode = 0;
    std::memcpy(p.direction_points[0], first, sizeof p.direction_points[0]);
    std::memcpy(p.direction_points[1], second, sizeof p.direction_points[1]);
}

extern "C" void pull_set_rotate_centre(const double centre[3]) {
    std::memcpy(pull_params().centre, centre, sizeof pull_params().centre);
    pull_params().centre_given = 1;
}

extern "C" void pull_set_l_option(void) { pull_params().option_l = 1; }
extern "C" void pull_set_p_option(void) { pull_params().option_p = 1; }

extern "C" void pull_set_reference(int which, const char *name, int index) {
    if (which < 0 || which > 1) return;
    PullVariable &v = pull_params().references[which];
    const size_t length = name ? std::min(std::strlen(name), sizeof v.name - 1) : 0;
    // A 40-character name gives 31 bytes with the terminator at index 31; a null name is stored
    // empty but still counts as given.
    std::memcpy(v.name, name ? name : "", length);
    v.name[length] = '\0';
    v.index = index;
    v.given = 1;
}

extern "C" int pull_run(void) {
    PullParams &p = pull_params();
    // The mode flags are 0 or 1, so the sum counts modes: translate with rotate makes 2 and is
    // refused, translate chosen twice stays 1.
    if (p.translate + p.rotate + p.direction > 1 || (p.option_l && p.no_mode)) {
        cmd_error("parameter error");
        return 0;
    }
    transform_params().points = p.option_p;
    const int result = transform_items(11);
    smt_vec_get_cc(transform_params().saved_current);
    p.started = 0;
    return result;
}
