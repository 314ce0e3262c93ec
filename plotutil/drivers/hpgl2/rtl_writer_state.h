// The RTL raster writer's state: the image being written, its buffers and
// dither matrix, and the vertical sums carried from image to image; for the
// writer and its test support (the programs reach it only through
// rtl_raster.h).
#pragma once
#include <cstdint>
#include <vector>

#include "plotutil/drivers/hpgl2/rtl_raster.h"

struct RtlWriterState {
    RtlImageInfo info;
    bool active = false;
    int bits = 8;
    int pixels = 0, rows = 0;
    bool colour = false;
    unsigned char matrix[16][16] = {};
    RtlRowCoder coder;
    std::vector<unsigned char> tmp_row, tmp_destin, out_row, seed_r, seed_g, seed_b, scaled, horizontal;
    std::vector<unsigned char> plane[3];
    // The vertical sums carry their remainder from one image to the next.
    int32_t reduce_sum = 0, enlarge_sum = 0;
};

RtlWriterState &rtl_writer_state();
