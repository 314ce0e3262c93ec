// Mesa's off-screen OpenGL and GLU, loaded when the program first draws
// with OpenGL rather than when it starts: the two libraries pull in the
// LLVM code generator, whose relocations alone cost a text-only run more
// than all its own start-up work. The OpenGL, GLU and OSMesa entry points
// the renderer calls are forwarders to the loaded ones
// (gl_entry_points.cpp).
#pragma once

#include "platform/lazy_library.h"

// OSMesa first and global, so that GLU's own OpenGL calls bind to it
// rather than to the vendor-neutral dispatcher GLU is linked against,
// which knows nothing of an OSMesa context.
LazyLibrary &gl_library();
