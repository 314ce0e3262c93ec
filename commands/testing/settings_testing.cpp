// The settings records' reset between cases, over their public accessors.
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/picking/pick_state.h"

void settings_records_startup() {
    run_settings() = RunSettings{};
    defaults_block() = DefaultsBlock{};
    working_values() = WorkingValues{};
    // The picks read the snap mask and the aperture where the display keeps them.
    snap_mask() = unsigned(run_settings().latch);
    pick_aperture() = run_settings().seltol;
}
