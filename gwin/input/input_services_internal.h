// The depth of the overlays' hiding (gwin_overlays_hide and
// gwin_overlays_show nest), shared only with the input services' test
// support, which puts it back to 0.
#pragma once

namespace gwin_internal {
extern int g_overlays_hidden;
}
