// The tile loop of a hidden-line request; see hl_request.h.
#include "hiddenline/hl_request.h"

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/hl_tiles.h"

// Narrows the caller's own view in place, one tile after another, and folds the tile results into
// a single 0 or 1.
int hl_run_tiles(ViewParameters *view, int columns, int rows,
                 const std::function<HlTileResult(int column, int row)> &tile_work, uint32_t *bytes_used,
                 double *seconds) {
    HlRequestClock clock;
    hl_state().bytes_used = 0;
    *bytes_used = 0;
    *seconds = 0.0;
    if (!view || columns < 1 || rows < 1) return 0;
    // Kept because view is overwritten in the loop; every tile is computed from this copy.
    const double window[4] = {view->xmin, view->xmax, view->ymin, view->ymax};
    int result = 1;
    for (int i = 0; i < columns && result == 1; ++i) {
        for (int j = 0; j < rows; ++j) {
            double tile[4];
            hl_tile_window(window, columns, rows, i, j, tile);
            view->xmin = tile[0];
            view->xmax = tile[1];
            view->ymin = tile[2];
            view->ymax = tile[3];
            HlTileResult r = tile_work(i, j);
            view->xmin = window[0];
            view->xmax = window[1];
            view->ymin = window[2];
            view->ymax = window[3];
            // Runs before r is examined, so the records of a stopped or failed tile are freed too.
            hl_pools_free();
            if (r == kHlTileDone) continue;
            // A 2 ends both loops, as 0 does, but is returned as 1.
            result = r == kHlTileStop ? 2 : 0;
            break;
        }
    }
    *bytes_used = hl_state().bytes_used;
    *seconds = clock.seconds();
    return result == 0 ? 0 : 1;
}
