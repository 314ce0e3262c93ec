// Inside the hidden-line library only: the scene pools themselves, which
// hl_scene_pools.cpp takes records from and the test support counts the
// records of (hiddenline/testing).
#pragma once

#include "hiddenline/hl_pool.h"
#include "hiddenline/hl_records.h"

// Records per block keep every block within 1, 2, 4 or 8 KB of the record
// sizes the pools were first laid out for.
struct ScenePools {
    HlPool<HlPoint, 255> points;
    HlPool<HlVertex, 170> vertices;
    HlPool<HlBoxNode, 51> boxes;
    HlPool<HlFace, 73> faces;
    HlPool<HlObject, 31> objects;
    HlPool<HlEdge, 170> edges;
    HlPool<HlLineSet, 63> linesets;
    HlPool<HlCut, 21> cuts;
    HlPool<HlHatchFrame, 15> hatches;
    HlPool<HlPipeAxis, 63> axes;
    HlPool<ScanEdge, 127> scan_edges;
    HlPool<ScanActive, 127> scan_active;
    HlPool<ScanFaceRef, 127> scan_faces;
};

ScenePools &hl_scene_pools();
