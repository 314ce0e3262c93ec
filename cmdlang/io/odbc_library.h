// unixODBC's driver manager, loaded when a DB statement first loads the
// driver manager rather than when the program starts. The ODBC calls the
// DB statement makes are forwarders to the loaded library
// (odbc_entry_points.cpp).
#pragma once

#include "platform/lazy_library.h"

LazyLibrary &odbc_library();
