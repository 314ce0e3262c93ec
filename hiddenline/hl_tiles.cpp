// The split of the view window into the tiles of a hidden-line request.
#include "hiddenline/hl_tiles.h"

void hl_tile_window(const double window[4], int columns, int rows, int column, int row, double tile[4]) {
    const double c = columns, r = rows, i = column, j = row;
    const double xmin = window[0], xmax = window[1], ymin = window[2], ymax = window[3];
    tile[0] = ((c - i) * xmin + i * xmax) / c;
    tile[1] = ((c - i - 1) * xmin + (i + 1) * xmax) / c;
    tile[2] = ((r - j) * ymin + j * ymax) / r;
    tile[3] = ((r - j - 1) * ymin + (j + 1) * ymax) / r;
}
