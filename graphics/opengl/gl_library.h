// Mesa's off-screen OpenGL and GLU, loaded when the program first draws
// with OpenGL rather than when it starts: the two libraries pull in the
// LLVM code generator, whose relocations alone cost a text-only run more
// than all its own start-up work. The OpenGL, GLU and OSMesa entry points
// the renderer calls are defined in this library and forward to the
// loaded ones (gl_entry_points.cpp).
#pragma once

#include <string>

// Loads both libraries once (later calls answer the first result); 1 when
// every entry point can be reached. On failure *error (when given) names
// the library and the loader's reason.
int gl_library_load(std::string *error = nullptr);

// The address of one entry point of the loaded libraries, loading them
// first. Renderer code runs only after a context was opened, which loads
// the libraries, so a failure here is a broken installation: it is
// reported on stderr and the program stops rather than call nothing.
void *gl_library_symbol(const char *name);
