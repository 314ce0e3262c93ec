// The splash window while one is shown, shared only with the windowed
// shell's test support, whose probe looks at it.
#pragma once

class CVelkoSplashWnd;

namespace shell_internal {
extern CVelkoSplashWnd *g_splash;  // null while none is shown
}  // namespace shell_internal
