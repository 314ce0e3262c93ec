// Plug-in libraries through dlopen/dlsym: the candidate names of a plug-in
// and the text of the last failure.
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

int (*g_missing_symbol_loader)(void) = nullptr;

std::string &last_error() {
    static std::string text;
    return text;
}

void keep_dl_error(const std::string &fallback) {
    const char *text = dlerror();
    last_error() = text ? text : fallback;
}

bool ends_with_dll(const std::string &name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".dll";
}

// The folder of the running program, with its final "/" ("" when unknown).
std::string program_folder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    const std::string text(path, size_t(n));
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? "" : text.substr(0, slash + 1);
}

// The names to try, in order: the name itself, then for "x.dll" the forms
// "libx.so" and "x.so" in the same folder; a bare name without a dot also
// as "libx.so" through the loader's search and in the program's own folder
// (the plug-ins that come with the program live beside it).
std::vector<std::string> candidate_names(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    std::vector<std::string> names{name};
    if (name.find('/') == std::string::npos && name.find('.') == std::string::npos) {
        names.push_back("lib" + name + ".so");
        const std::string folder = program_folder();
        if (!folder.empty()) {
            names.push_back(folder + "lib" + name + ".so");
            // An installed program keeps its plug-ins in <prefix>/lib/velko.
            names.push_back(folder + "../lib/velko/lib" + name + ".so");
        }
    }
    if (ends_with_dll(name)) {
        const size_t slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        const std::string base = name.substr(folder.size(), name.size() - folder.size() - 4);
        names.push_back(folder + "lib" + base + ".so");
        names.push_back(folder + base + ".so");
    }
    return names;
}

}  // namespace

extern "C" {

void *shell_load_library(const char *name) {
    const std::string given = name ? name : "";
    if (given.empty()) {
        last_error() = "no library name given";
        return nullptr;
    }
    std::string first_error;
    for (const std::string &candidate : candidate_names(given)) {
        // A name with a "/" is opened as that path; a bare name goes through
        // the loader's own folder search, which leaves out the working folder.
        void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) keep_dl_error("cannot load " + candidate);
        if (!module && g_missing_symbol_loader && last_error().find("undefined symbol") != std::string::npos &&
            g_missing_symbol_loader()) {
            module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) keep_dl_error("cannot load " + candidate);
        }
        if (module) {
            last_error().clear();
            return module;
        }
        if (first_error.empty()) first_error = last_error();
    }
    last_error() = first_error;
    return nullptr;
}

void shell_set_missing_symbol_loader(int (*loader)(void)) { g_missing_symbol_loader = loader; }

void shell_free_library(void *module) {
    if (module && dlclose(module) != 0) keep_dl_error("cannot release the library");
}

void *shell_library_symbol(void *module, const char *symbol) {
    if (!module || !symbol) {
        last_error() = "no library module";
        return nullptr;
    }
    dlerror();
    void *address = dlsym(module, symbol);
    if (!address) keep_dl_error(std::string("undefined symbol: ") + symbol);
    return address;
}

const char *shell_library_error(void) { return last_error().c_str(); }

}  // extern "C"
