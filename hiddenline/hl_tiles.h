// The tiles of a hidden-line request: the view window split into columns and
// rows, each tile collected and drawn on its own, and the request's clock.
#pragma once

#include <chrono>

// Window limits (xmin, xmax, ymin, ymax) of tile (column, row) of a window
// split into columns x rows (both at least 1); tile (0, 0) holds the window's
// lower left corner. The limits are weighted means of the window's, so the
// outer tiles meet the window's edges exactly.
void hl_tile_window(const double window[4], int columns, int rows, int column, int row, double tile[4]);

// The elapsed time of a request on a steady clock, reported in seconds with
// millisecond resolution.
class HlRequestClock {
public:
    HlRequestClock() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
        return static_cast<double>(ms.count()) / 1000.0;
    }

private:
    std::chrono::steady_clock::time_point start_;
};
