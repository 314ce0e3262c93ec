// State of the graphics library back to its start values between tests.
#include "graphics/testing/graphics_testing.h"

#include "graphics/views/grid.h"
#include "graphics/views/view_operations.h"

void grid_settings_reset() { grid_settings() = GridSettings(); }

void view_ops_reset() {
    view_ops_state() = ViewOpsState();
    for (int n = 1; n <= 10; ++n) viewport_work_plane_entry(n) = ViewportWorkPlane();
}
