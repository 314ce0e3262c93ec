// The registry of the plug-ins' control classes by their lower-case
// names, shared only with its test support, which empties it.
#pragma once

#include <map>
#include <string>

#include "gwin/public/velko_gwin.h"

namespace gwin_internal {
std::map<std::string, VelkoControlClass> &control_classes();
}
