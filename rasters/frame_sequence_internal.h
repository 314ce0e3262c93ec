// Inside the raster library only: the frames the last play showed, in
// order, which frame_sequence.cpp records and the test support reads
// (rasters/testing).
#pragma once

#include <vector>

std::vector<int> &frames_played();
