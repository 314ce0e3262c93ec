// Fuzz target: a BMP file shown in the graphics window (centred, and
// clipped to an area of the off-screen picture) and loaded as a pattern
// bitmap through the window layer's hook, as plug-ins and the pattern slots
// read them.
#include "fuzz/fuzz_program.h"
#include "graphics/window_layer.h"
#include "gwin/public/velko_gwin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.bmp", "");
    GIF_fileDisplay(0, "fz.bmp", 500, 400, nullptr);
    const int area[4] = {10, 300, 10, 200};
    GIF_fileDisplay(-2, "fz.bmp", 20, 20, area);
    const WindowLayerHooks &h = window_layer_hooks();
    const int pattern = h.load_pattern_bitmap ? h.load_pattern_bitmap("fz.bmp") : -1;
    if (pattern >= 0 && h.delete_object) h.delete_object(pattern);
    return 0;
}
