// The tile loop shared by the hidden-line and shaded drawing requests: the
// view window is narrowed to one tile at a time, the tile's work runs, the
// window is restored and every scene pool is freed before the next tile, and
// the request reports the bytes it obtained and the seconds it took.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/projection/view_parameters.h"

// What the work of one tile tells the loop.
enum HlTileResult {
    kHlTileDone = 1,  // go on with the next tile
    kHlTileStop = 2,  // end the request successfully here (user break:
                      // tiles drawn so far stay)
    kHlTileFail = 0,  // end the request with failure
};

// Runs tile_work(column, row) for every tile of view's window split into
// columns x rows, column by column and each column from its lowest row,
// with view's window limits set to the tile's during the call. Afterwards
// the window is bit-identical to before and the scene pools are empty.
// hl_state().bytes_used is reset at the start; *bytes_used and *seconds
// (steady clock, millisecond resolution) are stored on every way out.
// 1 when all tiles ran or one stopped the request, 0 when one failed or the
// counts are below 1.
int hl_run_tiles(ViewParameters *view, int columns, int rows,
                 const std::function<HlTileResult(int column, int row)> &tile_work, uint32_t *bytes_used,
                 double *seconds);
