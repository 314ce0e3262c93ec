// Finding and loading the window layer's shared object, and whether a
// display is there to open a window on.
#include "apps/velko-occ/window_layer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "apps/velko-occ/layer_module.h"

int shell_display_available(void) {
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

WindowLayerRun load_window_layer(std::string *error) {
    std::string path, why;
    // Every symbol is bound now: a module that does not fit this program
    // fails here, not in the middle of a session.
    void *entry = layer_entry(kWindowLayerFile, kWindowLayerEntry, RTLD_NOW | RTLD_LOCAL, &path, &why);
    if (entry) return reinterpret_cast<WindowLayerRun>(entry);
    if (path.empty())
        *error = "The window layer " + why;
    else if (why.find(" has no entry ") != std::string::npos)
        *error = "The window layer " + why;
    else
        *error = "The window layer " + path + " could not be loaded (" + why + ")";
    return nullptr;
}
