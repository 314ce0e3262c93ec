// The polygons of the whole scene while the polygon method resolves them
// face by face: a grid over their screen boxes, so that the polygons a face
// may cut are taken out without walking every polygon of the scene, and a
// heap by minimum depth that gives the nearest one. The index owns the
// polygons put into it until they are taken out again.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "hiddenline/polygon/clip_records.h"

class HlPolygonIndex {
public:
    // Takes every polygon of the list (chained through next).
    explicit HlPolygonIndex(ClipPolygon *list);
    ~HlPolygonIndex();
    HlPolygonIndex(const HlPolygonIndex &) = delete;
    HlPolygonIndex &operator=(const HlPolygonIndex &) = delete;

    // Polygons held now.
    int size() const { return alive_; }
    // The polygon of least minimum depth (the earliest put in among equal
    // depths); it stays in the index. Null when it is empty.
    ClipPolygon *nearest();
    // Takes out the nearest polygon and every one whose box overlaps box
    // (x min, z min, x max, z max) as hl_polygon_boxes_overlap says with
    // tol, and returns them chained in ascending minimum depth.
    ClipPolygon *take_overlapping(const double box[4], double tol);
    // Puts the polygons of the list in (the index owns them again).
    void insert_list(ClipPolygon *list);
    // Takes out every polygon, chained in ascending minimum depth.
    ClipPolygon *take_all();

private:
    struct Entry {
        ClipPolygon *polygon;
        double ymin;
        uint32_t order;
        bool alive;
    };
    struct Later {
        const std::vector<Entry> *entries;
        bool operator()(int a, int b) const;
    };
    void insert(ClipPolygon *polygon);
    void cells(const double box[4], double tol, int *x0, int *z0, int *x1, int *z1) const;
    ClipPolygon *chain(std::vector<int> &ids);

    std::vector<Entry> entries_;
    std::vector<std::vector<int>> cells_;
    std::vector<uint32_t> seen_;
    std::priority_queue<int, std::vector<int>, Later> heap_;
    double x0_ = 0, z0_ = 0, cell_x_ = 1, cell_z_ = 1;
    int columns_ = 1, rows_ = 1, alive_ = 0;
    uint32_t visit_ = 0, next_order_ = 0;
};
