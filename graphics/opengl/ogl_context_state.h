// Inside the graphics library only: the off-screen context itself, which
// ogl_context.cpp makes and presents and the test support reads pixels of
// (graphics/testing).
#pragma once

#include <GL/osmesa.h>

#include <cstdint>
#include <vector>

struct OglContextState {
    OSMesaContext context = nullptr;
    std::vector<uint8_t> buffer;  // RGBA, row 0 the bottom row
    int width = 0, height = 0;
    void (*present)(const uint8_t *rgba, int width, int height) = nullptr;
};

OglContextState &ogl_context_state();
