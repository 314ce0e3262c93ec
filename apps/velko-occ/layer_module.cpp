// Finding and opening a layer's shared object beside the program.
#include "apps/velko-occ/layer_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/user_folders.h"

void *layer_entry(const char *file, const char *entry, int flags, std::string *path, std::string *why) {
    path->clear();
    const std::string folder = velko::program_folder();
    if (folder.empty()) {
        *why = std::string(file) + " is not found: the program's folder is unknown";
        return nullptr;
    }
    for (const std::string &place : {folder + "/" + file, folder + "/../lib/velko/" + file}) {
        if (access(place.c_str(), F_OK) != 0) continue;
        *path = place;
        void *module = dlopen(place.c_str(), flags);
        if (!module) {
            const char *text = dlerror();
            *why = text ? text : "cannot load " + place;
            return nullptr;
        }
        void *symbol = dlsym(module, entry);
        if (!symbol) {
            *why = place + " has no entry " + entry;
            dlclose(module);
            return nullptr;
        }
        return symbol;
    }
    *why = std::string(file) + " is neither beside the program (" + folder + ") nor in its lib/velko folder";
    return nullptr;
}
