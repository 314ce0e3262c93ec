// The libraries of Mesa's off-screen OpenGL and GLU.
#include "graphics/opengl/gl_library.h"

LazyLibrary &gl_library() {
    static LazyLibrary library{"libOSMesa.so.8", "libGLU.so.1"};
    return library;
}
