// Loading Mesa's off-screen OpenGL and GLU on first use.
#include "graphics/opengl/gl_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifndef VELKO_OSMESA_LIBRARY
#define VELKO_OSMESA_LIBRARY "libOSMesa.so.8"
#endif
#ifndef VELKO_GLU_LIBRARY
#define VELKO_GLU_LIBRARY "libGLU.so.1"
#endif

namespace {

struct GlLibraries {
    void *osmesa = nullptr;
    void *glu = nullptr;
    std::string error;
};

GlLibraries &libraries() {
    static GlLibraries libs;
    static std::once_flag once;
    std::call_once(once, [] {
        // OSMesa is made global first so that GLU's own OpenGL calls bind
        // to it rather than to the vendor-neutral dispatcher GLU is linked
        // against, which knows nothing of an OSMesa context.
        libs.osmesa = dlopen(VELKO_OSMESA_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (libs.osmesa) libs.glu = dlopen(VELKO_GLU_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (!libs.osmesa || !libs.glu) {
            const char *why = dlerror();
            libs.error = std::string("The OpenGL library ") + (libs.osmesa ? VELKO_GLU_LIBRARY : VELKO_OSMESA_LIBRARY) +
                         " could not be loaded (" + (why ? why : "unknown reason") + ")";
        }
    });
    return libs;
}

}  // namespace

int gl_library_load(std::string *error) {
    const GlLibraries &libs = libraries();
    if (!libs.error.empty() && error) *error = libs.error;
    return libs.error.empty() ? 1 : 0;
}

void *gl_library_symbol(const char *name) {
    const GlLibraries &libs = libraries();
    void *entry = nullptr;
    if (libs.error.empty()) {
        entry = dlsym(std::strncmp(name, "glu", 3) == 0 ? libs.glu : libs.osmesa, name);
        if (!entry) entry = dlsym(libs.osmesa, name);
    }
    if (!entry) {
        std::fprintf(stderr, "(E) OpenGL entry point %s not found: %s\n", name,
                     libs.error.empty() ? "missing in the loaded library" : libs.error.c_str());
        std::abort();
    }
    return entry;
}
