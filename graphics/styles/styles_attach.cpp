// Start-up of the line styles and hatch tables: the screen's styled
// segment, the tables the plot writer describes its dash and polygon
// records with, and the parser of hatch descriptions that plot attribute
// records carry.
#include "cmdlang/coordinates/working_plane.h"
#include "graphics/display_hooks.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"

namespace {

void stored_line_style(int k, float elements[6]) {
    for (int i = 0; i < 6; ++i) elements[i] = k >= 1 && k <= kDashMax ? dash_table().pattern[k][i] : 0.0f;
}

}  // namespace

extern "C" void attach_line_styles(void) {
    display_hooks().draw_styled_segment = draw_styled_segment;
    plot_table_hooks().line_style = stored_line_style;
    plot_table_hooks().hatch_entry = hatch_table_entry;
    plot_table_hooks().hatch_angle_in_plane = hatch_angle_in_plane;
    plot_attribute_hooks().parse_hatch_description = parse_hatch_description;
}
