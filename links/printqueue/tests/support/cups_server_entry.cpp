// The libcups entry point that only the tests call: cupsSetServer points the
// library at the tests' private print server (tests/private_cupsd.h).
#include <cups/cups.h>

#include "links/printqueue/cups_library.h"

VELKO_LAZY_ENTRY(cups_library(), void, cupsSetServer, (const char *server), (server))
