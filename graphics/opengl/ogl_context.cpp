// The OSMesa context of the text-only mode and of the tests.
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_context_state.h"

#include <GL/osmesa.h>

#include <cstddef>
#include <string>

#include "graphics/opengl/gl_library.h"
#include "kernel/messages/output.h"

// The state is built on the first call, so it does not depend on the order in which static objects
// of other files are set up.
OglContextState &ogl_context_state() {
    static OglContextState s;
    return s;
}

// The Mesa library is loaded before the first OSMesa call. A second call keeps the context and
// replaces its buffer; the stored size changes once the new buffer is bound.
int ogl_context_open(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    std::string why;
    if (!gl_library().load(&why)) {
        vel_printf("(E) %s\n", why.c_str());
        return 0;
    }
    OglContextState &s = ogl_context_state();
    if (!s.context) {
        s.context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
        if (!s.context) return 0;
    }
    // Four bytes per pixel: 800 x 600 takes 1,920,000 bytes. The assignment may move the storage,
    // so the context has to be bound again after it.
    s.buffer.assign(size_t(width) * size_t(height) * 4, 0);
    if (!OSMesaMakeCurrent(s.context, s.buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        ogl_context_close();
        return 0;
    }
    s.width = width;
    s.height = height;
    return 1;
}

void ogl_context_close() {
    OglContextState &s = ogl_context_state();
    if (s.context) {
        // Unbound first, so that Mesa frees the buffer it made for it.
        if (OSMesaGetCurrentContext() == s.context) OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
        OSMesaDestroyContext(s.context);
    }
    s.context = nullptr;
    s.buffer.clear();
    // clear() keeps the capacity; this asks for the memory itself to be given back. The present
    // hook outlives the close.
    s.buffer.shrink_to_fit();
    s.width = s.height = 0;
}

int ogl_context_current() {
    const OglContextState &s = ogl_context_state();
    return s.context != nullptr && OSMesaGetCurrentContext() == s.context;
}

void ogl_context_size(int *width, int *height) {
    *width = ogl_context_state().width;
    *height = ogl_context_state().height;
}

int ogl_context_swap() {
    OglContextState &s = ogl_context_state();
    if (!s.context) return 0;
    // Mesa draws straight into this buffer, so pending drawing must be done before the hook reads
    // it.
    glFinish();
    if (s.present) s.present(s.buffer.data(), s.width, s.height);
    return 1;
}

void ogl_context_set_present(void (*present)(const uint8_t *rgba, int width, int height)) {
    ogl_context_state().present = present;
}
