// Loading a set of shared libraries on first use.
#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

LazyLibrary::LazyLibrary(std::initializer_list<const char *> names) : names_(names) {}

bool LazyLibrary::load(std::string *error) {
    std::call_once(once_, [this] {
        for (const char *name : names_) {
            void *handle = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
            if (!handle) {
                const char *why = dlerror();
                error_ = std::string("The library ") + name + " could not be loaded (" +
                         (why ? why : "unknown reason") + ")";
                handles_.clear();
                return;
            }
            handles_.push_back(handle);
        }
    });
    if (!error_.empty() && error) *error = error_;
    return error_.empty();
}

void *LazyLibrary::symbol(const char *name) {
    void *entry = nullptr;
    if (load()) {
        for (void *handle : handles_)
            if ((entry = dlsym(handle, name)) != nullptr) break;
    }
    if (!entry) {
        std::fprintf(stderr, "(E) Entry point %s not found: %s\n", name,
                     error_.empty() ? "missing in the loaded libraries" : error_.c_str());
        std::abort();
    }
    return entry;
}
