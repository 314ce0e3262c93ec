// libcups, loaded on first use. Only cups_entry_points.cpp and the tests'
// support (tests/support/cups_server_entry.cpp) include this.
#pragma once

#include "platform/lazy_library.h"

LazyLibrary &cups_library();
