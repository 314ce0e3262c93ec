// The grid and depth heap of the scene's polygons; see hl_polygon_index.h.
#include "hiddenline/visibility/hl_polygon_index.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "hiddenline/visibility/hl_polygons.h"

// Keeps polygons in a uniform grid over their x-z boxes and in a heap of ids, both referring to
// one growing table of entries. Taking a polygon out only clears its alive flag: the stale id
// leaves the heap once it reaches the top and leaves a cell when a query walks that cell. A
// polygon put back gets a fresh id, so a dead id never revives. The comparison is reversed because
// a priority queue keeps its greatest element on top, which here must be the least ymin, then the
// lowest order.
bool HlPolygonIndex::Later::operator()(int a, int b) const {
    const Entry &x = (*entries)[size_t(a)], &y = (*entries)[size_t(b)];
    return x.ymin != y.ymin ? x.ymin > y.ymin : x.order > y.order;
}

HlPolygonIndex::HlPolygonIndex(ClipPolygon *list) : heap_(Later{&entries_}) {
    double x1 = -DBL_MAX, z1 = -DBL_MAX;
    x0_ = z0_ = DBL_MAX;
    int count = 0;
    for (const ClipPolygon *p = list; p; p = p->next, ++count) {
        const double *b = hl_polygon_box(p);
        x0_ = std::min(x0_, b[0]), z0_ = std::min(z0_, b[1]);
        x1 = std::max(x1, b[2]), z1 = std::max(z1, b[3]);
    }
    if (count > 0) {
        // About one polygon a cell, the cells as square as the box allows;
        // pieces cut later lie within the boxes they were cut from.
        const double w = std::max(x1 - x0_, 1e-300), h = std::max(z1 - z0_, 1e-300);
        // For 100 polygons over a box 40 wide and 10 high this gives sqrt(100 * 40 / 10) = 20
        // columns and 100 / 20 = 5 rows, so cells of 2 by 2.
        columns_ = std::max(1, std::min(1024, int(std::sqrt(count * w / h))));
        rows_ = std::max(1, std::min(1024, count / columns_));
        cell_x_ = w / columns_;
        cell_z_ = h / rows_;
    }
    cells_.resize(size_t(columns_) * size_t(rows_));
    insert_list(list);
}

HlPolygonIndex::~HlPolygonIndex() { hl_polygons_release(take_all()); }

// Boxes beyond the grid are clamped to its border cells, on insertion and query alike, so they
// still meet. With 20 columns of width 2 from x = 0, a box from 3 to 7 covers columns 1 to 3.
void HlPolygonIndex::cells(const double box[4], double tol, int *x0, int *z0, int *x1, int *z1) const {
    auto clamp = [](double v, int n) {
        if (!(v > 0)) return 0;  // also a NaN
        return v >= n ? n - 1 : int(v);
    };
    *x0 = clamp((box[0] - tol - x0_) / cell_x_, columns_);
    *z0 = clamp((box[1] - tol - z0_) / cell_z_, rows_);
    *x1 = clamp((box[2] + tol - x0_) / cell_x_, columns_);
    *z1 = clamp((box[3] + tol - z0_) / cell_z_, rows_);
}

void HlPolygonIndex::insert(ClipPolygon *polygon) {
    const int id = int(entries_.size());
    // The depth is copied because the heap goes on comparing ids whose polygons were taken out and
    // may be released.
    entries_.push_back({polygon, polygon->ymin, next_order_++, true});
    seen_.push_back(0);
    int a, b, c, d;
    cells(hl_polygon_box(polygon), 0, &a, &b, &c, &d);
    for (int z = b; z <= d; ++z)
        for (int x = a; x <= c; ++x) cells_[size_t(z) * size_t(columns_) + size_t(x)].push_back(id);
    heap_.push(id);
    ++alive_;
}

void HlPolygonIndex::insert_list(ClipPolygon *list) {
    while (list) {
        ClipPolygon *next = list->next;
        list->next = nullptr;
        insert(list);
        list = next;
    }
}

ClipPolygon *HlPolygonIndex::nearest() {
    while (!heap_.empty() && !entries_[size_t(heap_.top())].alive) heap_.pop();
    return heap_.empty() ? nullptr : entries_[size_t(heap_.top())].polygon;
}

ClipPolygon *HlPolygonIndex::chain(std::vector<int> &ids) {
    // Swapping the arguments turns the heap's reversed comparison into ascending depth.
    std::sort(ids.begin(), ids.end(), [this](int a, int b) { return Later{&entries_}(b, a); });
    ClipPolygon *head = nullptr, **tail = &head;
    for (int id : ids) {
        Entry &e = entries_[size_t(id)];
        e.alive = false;
        --alive_;
        *tail = e.polygon;
        tail = &e.polygon->next;
    }
    *tail = nullptr;
    return head;
}

ClipPolygon *HlPolygonIndex::take_overlapping(const double box[4], double tol) {
    std::vector<int> out;
    // This call also clears dead ids off the heap, so the top read below is alive.
    if (!nearest()) return nullptr;
    ++visit_;
    const int head = heap_.top();
    seen_[size_t(head)] = visit_;
    out.push_back(head);
    int a, b, c, d;
    cells(box, tol, &a, &b, &c, &d);
    for (int z = b; z <= d; ++z)
        for (int x = a; x <= c; ++x) {
            std::vector<int> &cell = cells_[size_t(z) * size_t(columns_) + size_t(x)];
            size_t kept = 0;
            for (int id : cell) {
                const Entry &e = entries_[size_t(id)];
                if (!e.alive) continue;  // taken out earlier: the cell forgets it
                cell[kept++] = id;
                // A polygon lying in several cells is collected once per visit.
                if (seen_[size_t(id)] == visit_) continue;
                seen_[size_t(id)] = visit_;
                if (hl_polygon_boxes_overlap(box, hl_polygon_box(e.polygon), tol)) out.push_back(id);
            }
            cell.resize(kept);
        }
    return chain(out);
}

ClipPolygon *HlPolygonIndex::take_all() {
    std::vector<int> out;
    for (size_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].alive) out.push_back(int(id));
    return chain(out);
}
