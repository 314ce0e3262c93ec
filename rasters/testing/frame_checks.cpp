// What the last play of the frame sequence showed.
#include "rasters/testing/rasters_testing.h"

#include "rasters/frame_sequence_internal.h"

const std::vector<int> &frames_last_played() { return frames_played(); }
