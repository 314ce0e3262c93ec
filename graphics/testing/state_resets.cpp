// State of the graphics library back to its start values between tests.
#include "graphics/testing/graphics_testing.h"

#include <vector>

#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/picking/point_request.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/text/attribute_display.h"
#include "graphics/text/stroke_font.h"
#include "graphics/text/text_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/grid.h"
#include "graphics/views/view_operations.h"
#include "graphics/window_layer.h"

// Puts library state back by assigning a freshly constructed value to the object an accessor
// returns by reference, so the start values are the default initialisers of the state types and a
// member added there is reset as well. The hatch table and the attribute display go through their
// own setters instead. No reset calls another, so a test has to call one for each piece of state
// it touched.
void grid_settings_reset() { grid_settings() = GridSettings(); }

void view_ops_reset() {
    view_ops_state() = ViewOpsState();
    // Viewports are numbered from 1, so the loop includes 10.
    for (int n = 1; n <= 10; ++n) viewport_work_plane_entry(n) = ViewportWorkPlane();
}

void display_state_reset() { display_state() = DisplayState(); }

void view_reset() {
    view_parameters() = ViewParameters();
    view_state() = ViewState();
}

void pen_state_reset() {
    pen_state() = PenState();
    window_extent() = WindowExtent();
    // Ramps count from 0 and stop below kRampColours, unlike the pattern slots, whose last number
    // is included.
    for (int colour = 0; colour < kRampColours; ++colour) colour_ramp(colour) = ColourRamp();
    // Slot 0 is where numbers outside 1..16 land.
    for (int n = 0; n <= kPatternSlots; ++n) pattern_slot(n) = PatternSlot();
}

void window_mapping_reset() {
    page_rectangle() = PageRectangle();
    line_clip_state() = LineClipState();
    mapping_switches() = MappingSwitches();
}

void window_layer_reset() {
    window_layer_hooks() = WindowLayerHooks();
    window_layer_words() = WindowLayerWords();
}

void graphics_options_reset() { graphics_options() = GraphicsOptions(); }

void redraw_state_reset() { redraw_state() = RedrawState(); }

void style_state_reset() { style_state() = StyleState(); }

// One entry more than kHatchEntries, so that index kHatchEntries itself exists; each entry is
// value-initialised.
void hatch_table_reset() { hatch_table_restore(std::vector<HatchEntry>(size_t(kHatchEntries) + 1)); }

// Selects all the attributes and passes 0 as the new state, which leaves none displayed.
void attribute_display_reset() {
    int every[kDisplayedAttributes];
    for (int &selected : every) selected = 1;
    attribute_display_set(every, 0);
}

void font_table_reset() { font_table() = FontTable(); }

void text_state_reset() { text_state() = TextState(); }

void view_block_reset() { view_block() = ViewBlock(); }

void input_request_reset() { input_request() = InputRequest(); }
