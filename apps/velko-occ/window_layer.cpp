// Finding and loading the window layer's shared object, and whether a
// display is there to open a window on.
#include "apps/velko-occ/window_layer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/user_folders.h"

int shell_display_available(void) {
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

WindowLayerRun load_window_layer(std::string *error) {
    const std::string folder = velko::program_folder();
    const std::string places[2] = {folder + "/" + kWindowLayerFile,
                                   folder + "/../lib/velko/" + kWindowLayerFile};
    for (const std::string &path : places) {
        if (folder.empty() || access(path.c_str(), F_OK) != 0) continue;
        // Every symbol is bound now: a module that does not fit this
        // program fails here, not in the middle of a session.
        void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char *why = dlerror();
            *error = "The window layer " + path + " could not be loaded (" + (why ? why : "unknown reason") + ")";
            return nullptr;
        }
        void *entry = dlsym(module, kWindowLayerEntry);
        if (!entry) {
            *error = "The window layer " + path + " has no entry " + kWindowLayerEntry;
            dlclose(module);
            return nullptr;
        }
        return reinterpret_cast<WindowLayerRun>(entry);
    }
    *error = std::string("The window layer ") + kWindowLayerFile + " is neither beside the program (" +
             (folder.empty() ? "unknown folder" : folder) + ") nor in its lib/velko folder";
    return nullptr;
}
