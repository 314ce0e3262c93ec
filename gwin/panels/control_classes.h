// The window classes plug-ins register by name for panel controls of code
// 99 (create_dll_control): each class paints its control into an RGB
// picture and takes the clicks on it. The shell makes the control window
// and asks the class for its pictures.
#pragma once

#include <string>

#include "gwin/public/velko_gwin.h"

// The class registered under the name (names compare without regard to
// case), null when none is.
const VelkoControlClass *gwin_control_class(const std::string &name);
