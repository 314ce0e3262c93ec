// Start-up of the line styles: the screen's styled segment.
#include "graphics/display_hooks.h"
#include "graphics/styles/line_styles.h"

extern "C" void attach_line_styles(void) {
    display_hooks().draw_styled_segment = draw_styled_segment;
}
