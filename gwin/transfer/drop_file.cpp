// The action of a dropped file.
#include "gwin/transfer/drop_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "gwin/gdi_drawing.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// Longest command line the interpreter takes whole.
constexpr size_t kCommandLineMax = 132;

// An empty key marks a type that is run as a command file itself, so no setting is looked up for
// it.
const struct {
    const char *word;
    const char *key;
} kActions[] = {
    {"MOD", "D&D_MOD_GW"}, {"UFO", "D&D_UFO_GW"}, {"DWG", "D&D_DWG_GW"}, {"DXF", "D&D_DXF_GW"},
    {"VAR", "D&D_VAR_GW"}, {"DAT", "D&D_DAT_GW"}, {"RAS", "D&D_RAS_GW"}, {"TIF", "D&D_TIF_GW"},
    {"GIF", "D&D_GIF_GW"}, {"TGA", "D&D_TGA_GW"}, {"LWI", "D&D_LWI_GW"}, {"PLO", "D&D_PLO_GW"},
    {"ASC", "D&D_ASC_GW"}, {"BMP", "D&D_BMP_GW"}, {"FNT", "D&D_FNT_GW"}, {"CMD", ""},
    {"DLG", ""},
};

bool unsafe_name(const std::string &name) { return name.find_first_of(";'\"\r\n") != std::string::npos; }

void put_variable(const std::string &text) { vel_putenv(text.c_str()); }

// The world point under a window pixel (y from the top), on the view plane
// of the current view.
void world_point_at(int x, int y, double out[3]) {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    out[0] = out[1] = out[2] = 0.0;
    // The point was zeroed first, so without a drawing area the caller still gets (0,0,0).
    if (xmax <= 0) return;  // no window answers
    // Turns y from top-down to bottom-up: with ymax 99, a drop at y 0 becomes 99 and one at y 99
    // becomes 0.
    const int px = x, py = ymax - y;
    double wx = 0.0, wy = 0.0;
    pixel_to_window(px, py, &wx, &wy);
    // The window's vertical coordinate is the third view component; the second, the depth, stays 0
    // to keep the point on the view plane.
    const double v[3] = {wx, 0.0, wy};
    view_to_world(v, out);
}

// Copies the value before freeing it; an unset key and an empty one both come back as "".
std::string setting(const char *key) {
    char *v = vel_getenv(key);
    std::string s = v ? v : "";
    std::free(v);
    return s;
}

}  // namespace

const char *drop_action_key(const char *type) {
    // A longer word matches by its start, "MODEL" as MOD; one shorter than three characters
    // matches nothing and gets the default key.
    for (const auto &a : kActions)
        if (std::strncmp(type, a.word, 3) == 0) return a.key;
    return "D&D_DEFAULT_GW";
}

extern "C" void GIF2_drop_file(const char *type, const char *name, int x, int y) {
    const std::string file = name ? name : "";
    if (unsafe_name(file)) {
        vel_printf("(E) The name of the dropped file holds a semicolon, a quote or a line end: it is not run\n");
        return;
    }
    // Set ahead of the lookup, so the three variables stay changed even when no action is
    // configured or the line is too long.
    put_variable("D&D_FILENAME=" + file);
    double p[3];
    world_point_at(x, y, p);
    char text[128];
    std::snprintf(text, sizeof text, "D&D_3DPOINT=(%lf,%lf,%lf)", p[0], p[1], p[2]);
    put_variable(text);
    std::snprintf(text, sizeof text, "D&D_2DPOINT=(%d,%d)", x, y);
    put_variable(text);
    const char *key = drop_action_key(type ? type : "");
    if (!*key) {
        if (!prs_run_file_nested(file.c_str())) vel_printf("(E) The name of the dropped file is too long\n");
        return;
    }
    const std::string action = setting(key);
    if (action.empty()) {
        vel_printf("No Drag & Drop action is configured.\n");
        return;
    }
    const std::string line = "do " + action + "('" + file + "')";
    // The fixed text takes 7 characters, so a 12-character action leaves room for a name of 113.
    if (line.size() > kCommandLineMax) {
        vel_printf("(E) The name of the dropped file is too long for its action %s\n", action.c_str());
        return;
    }
    prs_eparser_batline(line.c_str());
}
