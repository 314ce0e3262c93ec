// CAMEO's block and actions, PICTURE, REFRESH and DISPLAY.
#include "commands/gui/picture_statements.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"

namespace {

// The one block shared by all the CAMEO calls: the setters fill it, call_cameo_worker passes its
// address on, and gst_cameo_reset puts the defaults back. Until that reset, a field keeps its
// value from one action to the next.
CameoParams g_cameo;

// The full name of name with its default extension, followed by the comma
// that the picture-file services expect.
std::string file_name_with_comma(const std::string &name, const char *extension) {
    char out[kFileNameMax + 1] = "";
    efname(out, name.c_str(), extension);
    return std::string(out) + ",";
}

// The error line names the statement through its source line.
void missing() { cmd_error("Picture files are not available"); }

void call_cameo_worker(int mode, const std::string &file) {
    // gst_cameo_size and gst_cameo_close rely on this test, as they do not look at the hook
    // themselves.
    if (!picture_file_hooks().cameo_worker) return missing();
    picture_file_hooks().cameo_worker(mode, &g_cameo, file.c_str(), int(file.size()));
}

}  // namespace

PictureFileHooks &picture_file_hooks() {
    static PictureFileHooks h;
    return h;
}

void gst_cameo_reset(void) { g_cameo = CameoParams(); }

// The conditional yields a reference to one of the two fields, so the assignment goes straight
// into the block.
void gst_cameo_set_name(int kind, const std::string &name) { (kind ? g_cameo.name2 : g_cameo.name) = name; }

void gst_cameo_set_index(int kind, int index) {
    if (check_range_message(index, 1, 100)) (kind ? g_cameo.index2 : g_cameo.index) = index;
}

// -1 lies outside the 1..100 that gst_cameo_set_index lets through, so a typed index cannot be
// taken for this setting.
void gst_cameo_set_all(void) { g_cameo.index = -1; }

void gst_cameo_set_width(int width) {
    if (check_range_message(width, 8, 64)) g_cameo.width = width;
}

void gst_cameo_set_height(int height) {
    if (check_range_message(height, 8, 64)) g_cameo.height = height;
}

void gst_cameo_set_proportional(void) { g_cameo.proportional = 1; }

void gst_cameo_set_point(const double point[3]) {
    for (int k = 0; k < 3; ++k) g_cameo.point[k] = point[k];
    // Point and viewport share the placement field, so the later call wins; a viewport set after a
    // point leaves the coordinates in the block but placement at 2.
    g_cameo.placement = 3;
}

void gst_cameo_set_viewport(void) { g_cameo.placement = 2; }

void gst_cameo_draw(int kind) {
    if (g_cameo.open) return;
    // Tested before open is set: otherwise a missing worker would leave the block marked open, and
    // later draws would return silently at the line above until a reset.
    if (!picture_file_hooks().cameo_worker) return missing();
    if (kind == 1) {
        g_cameo.placement = 1;
        g_cameo.open = 1;
    }
    // An unnamed cameo passes an empty string of length 0, not a lone extension with its comma.
    const std::string file = g_cameo.name.empty() ? std::string() : file_name_with_comma(g_cameo.name, ".bmp");
    call_cameo_worker(2, file);
}

void gst_cameo_close(void) {
    if (g_cameo.open) call_cameo_worker(3, std::string());
}

void gst_cameo_size(void) { call_cameo_worker(1, std::string()); }

void gst_picture(int mode, const std::string &name, const double p1[3], const double p2[3]) {
    if (!picture_file_hooks().raster_file_picture) return missing();
    const std::string file = file_name_with_comma(name, ".ras");
    // The hook gets a pointer into the local string, which is valid only during this call.
    picture_file_hooks().raster_file_picture(file.c_str(), int(file.size()), mode, p1, p2);
}

void gst_raster_display(int refresh, int point_given, const std::string &name, const double point[3]) {
    if (!picture_file_hooks().raster_file_display) return missing();
    const std::string file = file_name_with_comma(name, ".ras");
    picture_file_hooks().raster_file_display(file.c_str(), int(file.size()), refresh, point_given, point);
}
