// The live per-view words (ViewBlock) of the loaded viewport.
#include "graphics/viewports/viewport_view_block.h"

static ViewBlock g_block;

ViewBlock &view_block() { return g_block; }
