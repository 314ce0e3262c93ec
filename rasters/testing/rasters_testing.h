// Test support of the raster library (test programs only link it; see
// README.md).
#pragma once

#include <vector>

// Frames shown by the last play of the frame sequence, in order.
const std::vector<int> &frames_last_played();
