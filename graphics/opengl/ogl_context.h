// The off-screen OpenGL context that the renderer draws into in the
// text-only mode and in tests: one Mesa (OSMesa) context with a colour
// buffer of 8-bit RGBA and a 24-bit depth buffer, the size of the graphics
// window's drawing area. Pixels are read back with y upward from the bottom
// row, as the display pipeline counts them.
#pragma once

#include <cstdint>

// Makes (or remakes at a new size) the context and makes it current; 1
// done, 0 when Mesa cannot make it (an "(E) " line says so when Mesa's
// libraries cannot be loaded).
int ogl_context_open(int width, int height);
// Frees the context and its buffer.
void ogl_context_close();
// 1 while a context is current.
int ogl_context_current();
void ogl_context_size(int *width, int *height);
// Finishes the picture (the buffer swap of an off-screen context) and hands
// it to the present hook when one is set.
int ogl_context_swap();
// The hook that shows a finished picture: the RGBA bytes of width x height
// pixels, row 0 the bottom row. Null: the picture stays in the context.
void ogl_context_set_present(void (*present)(const uint8_t *rgba, int width, int height));
