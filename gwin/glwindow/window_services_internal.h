// The window layer's setting switch (window_switch does nothing while it is
// on): shared only with the layer's test support, which sets it; nothing
// built here turns it on.
#pragma once

namespace gwin_internal {
extern int g_window_setting_switch;
}
