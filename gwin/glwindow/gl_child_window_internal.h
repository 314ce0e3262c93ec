// The maker of the OpenGL child's rendering context when one replaces the
// renderer's (null: the renderer's off-screen context); shared only with
// the child's test support, which sets and clears it.
#pragma once

#include "gwin/glwindow/gl_child_window.h"

namespace gwin_internal {
extern GlContextMaker g_gl_context_maker;
}
