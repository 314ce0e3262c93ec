// Start-up of the line styles and hatch tables: the screen's styled
// segment, and the parser of hatch descriptions that plot attribute
// records carry.
#include "graphics/display_hooks.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"

extern "C" void attach_line_styles(void) {
    display_hooks().draw_styled_segment = draw_styled_segment;
    plot_attribute_hooks().parse_hatch_description = parse_hatch_description;
}
