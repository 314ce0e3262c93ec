// Inside the hidden-line library only: the clipping engine's pools, which
// clip_pools.cpp takes records from and the test support counts the
// records of (hiddenline/testing).
#pragma once

#include "hiddenline/hl_pool.h"
#include "hiddenline/polygon/clip_records.h"

struct ClipPools {
    HlPool<ClipVertex, 102> vertices;
    HlPool<ClipContour, 85> contours;
    HlPool<ClipRegion, 63> regions;
    HlPool<ClipLink, 63> links;
    HlPool<ClipPair, 63> pairs;
    HlPool<ClipPolygon, 31> polygons;
    ClipTolerance tolerance;
};

ClipPools &clip_pools();
