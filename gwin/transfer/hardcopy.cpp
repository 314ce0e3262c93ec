// GIF2_hardcopy_window: the picture of the current graphics window copied
// onto the open printer page through a bitmap of its own, so that the page
// gets exactly the pixels the screen shows. Any step that fails ends the
// hardcopy with its message: a page is never given a bitmap that was not
// filled.
#include "gwin/public/velko_gwin.h"
#include "gwin/pixel_ops.h"
#include "gwin/shell_interface.h"
#include "gwin/target_surfaces.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"

extern "C" int GIF2_hardcopy_window(int width, int height) {
    cairo_surface_t *window = target_surface(kTargetWindow);
    Surface copy = make_surface(width, height, 0);
    if (!copy) {
        vel_printf("Error in select 1 bitmap for hardcopy.\n");
        return 0;
    }
    if (!window) {
        vel_printf("Error in bitblt for hardcopy.\n");
        return 0;
    }
    surface_blit(copy.get(), 0, 0, window, 0, 0, width, height, 0);
    cairo_surface_t *page = target_surface(kTargetPrinter);
    if (!page) {
        vel_printf("Error in CreateCompatibleDC for printer.\n");
        return 0;
    }
    surface_blit(page, 0, 0, copy.get(), 0, 0, width, height, 0);
    return 1;
}
