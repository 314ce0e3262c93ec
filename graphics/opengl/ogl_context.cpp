// The OSMesa context of the text-only mode and of the tests.
#include "graphics/opengl/ogl_context.h"

#include <GL/osmesa.h>

#include <cstddef>
#include <string>
#include <vector>

#include "graphics/opengl/gl_library.h"
#include "kernel/messages/output.h"

namespace {

OSMesaContext g_context = nullptr;
std::vector<uint8_t> g_buffer;
int g_width = 0, g_height = 0;
void (*g_present)(const uint8_t *, int, int) = nullptr;

}  // namespace

int ogl_context_open(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    std::string why;
    if (!gl_library().load(&why)) {
        vel_printf("(E) %s\n", why.c_str());
        return 0;
    }
    if (!g_context) {
        g_context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
        if (!g_context) return 0;
    }
    g_buffer.assign(size_t(width) * size_t(height) * 4, 0);
    if (!OSMesaMakeCurrent(g_context, g_buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        ogl_context_close();
        return 0;
    }
    g_width = width;
    g_height = height;
    return 1;
}

void ogl_context_close() {
    if (g_context) {
        // Unbound first, so that Mesa frees the buffer it made for it.
        if (OSMesaGetCurrentContext() == g_context) OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
        OSMesaDestroyContext(g_context);
    }
    g_context = nullptr;
    g_buffer.clear();
    g_buffer.shrink_to_fit();
    g_width = g_height = 0;
}

int ogl_context_current() { return g_context != nullptr && OSMesaGetCurrentContext() == g_context; }

void ogl_context_size(int *width, int *height) {
    *width = g_width;
    *height = g_height;
}

uint32_t ogl_context_pixel(int x, int y) {
    if (!g_context || x < 0 || y < 0 || x >= g_width || y >= g_height) return 0xFFFFFFFFu;
    glFinish();
    const uint8_t *p = &g_buffer[(size_t(y) * size_t(g_width) + size_t(x)) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
}

int ogl_context_swap() {
    if (!g_context) return 0;
    glFinish();
    if (g_present) g_present(g_buffer.data(), g_width, g_height);
    return 1;
}

void ogl_context_set_present(void (*present)(const uint8_t *rgba, int width, int height)) { g_present = present; }
