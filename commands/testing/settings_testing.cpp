// The settings records' reset between cases, over their public accessors.
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/faces/slab_clipping.h"
#include "graphics/picking/pick_state.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/views/view_operations.h"

void settings_records_startup() {
    run_settings() = RunSettings{};
    defaults_block() = DefaultsBlock{};
    working_values() = WorkingValues{};
    // The picks read the snap mask and the aperture where the display keeps them.
    snap_mask() = unsigned(run_settings().latch);
    pick_aperture() = kStartupAperture;
    // SET boxborder= writes the box margin of the view operations.
    view_ops_state().margin = ViewOpsState().margin;
    // SET pipes= and pe= write the pipe drawing's switches.
    pipe_wire_settings() = PipeWireSettings();
    dimension_angle_unit() = 0;  // SET dao=
    edge_pen_override() = EdgePenOverride();  // SET cutstyle=
}
