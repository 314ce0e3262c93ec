// Inside the hidden-line library only: the four tessellation pools, which
// tess_records.cpp takes records from and the test support counts the
// records of (hiddenline/testing).
#pragma once

#include "hiddenline/hl_pool.h"
#include "hiddenline/tess/tess_records.h"

struct TessPools {
    HlPool<TessPoint, 127> points;
    HlPool<TessEdge, 146> edges;
    HlPool<TessSide, 170> sides;
    HlPool<TessPatch, 85> patches;
};

TessPools &tess_pools();
