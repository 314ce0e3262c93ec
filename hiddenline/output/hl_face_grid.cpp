// The screen grid of a scene's faces; see hl_face_grid.h.
#include "hiddenline/output/hl_face_grid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

HlFaceGrid::HlFaceGrid(const std::vector<const double *> &boxes, double tol)
    : tol_(tol), stamp_(boxes.size(), -1) {
    double x1 = -DBL_MAX, z1 = -DBL_MAX;
    x0_ = z0_ = DBL_MAX;
    for (const double *b : boxes) {
        x0_ = std::min(x0_, b[0]), z0_ = std::min(z0_, b[1]);
        x1 = std::max(x1, b[2]), z1 = std::max(z1, b[3]);
    }
    if (boxes.empty()) return;
    // About one face a cell: the square root of the count on each side.
    const int side = std::max(1, std::min(1024, int(std::sqrt(double(boxes.size())))));
    columns_ = rows_ = side;
    cell_x_ = std::max((x1 - x0_) / columns_, 1e-300);
    cell_z_ = std::max((z1 - z0_) / rows_, 1e-300);
    cells_.resize(size_t(columns_) * size_t(rows_));
    for (size_t i = 0; i < boxes.size(); ++i) {
        int a, b, c, d;
        cells(boxes[i], &a, &b, &c, &d);
        for (int z = b; z <= d; ++z)
            for (int x = a; x <= c; ++x) cells_[size_t(z) * size_t(columns_) + size_t(x)].push_back(int(i));
    }
}

void HlFaceGrid::cells(const double box[4], int *x0, int *z0, int *x1, int *z1) const {
    // Clamped before the conversion: a face whose box is far off the
    // screen (or not a number) must not reach int out of its range.
    auto clamp = [](double v, int n) {
        v = std::floor(v);
        if (!(v > 0)) return 0;
        return v >= double(n - 1) ? n - 1 : int(v);
    };
    *x0 = clamp((box[0] - tol_ - x0_) / cell_x_, columns_);
    *z0 = clamp((box[1] - tol_ - z0_) / cell_z_, rows_);
    *x1 = clamp((box[2] + tol_ - x0_) / cell_x_, columns_);
    *z1 = clamp((box[3] + tol_ - z0_) / cell_z_, rows_);
}

const std::vector<int> &HlFaceGrid::candidates(const double box[4]) {
    out_.clear();
    if (cells_.empty()) return out_;
    ++visit_;
    int a, b, c, d;
    cells(box, &a, &b, &c, &d);
    for (int z = b; z <= d; ++z)
        for (int x = a; x <= c; ++x)
            for (int i : cells_[size_t(z) * size_t(columns_) + size_t(x)])
                if (stamp_[size_t(i)] != visit_) {
                    stamp_[size_t(i)] = visit_;
                    out_.push_back(i);
                }
    // One cell keeps its faces in the order they were entered; only the
    // faces of several cells need sorting.
    if (a != c || b != d) std::sort(out_.begin(), out_.end());
    return out_;
}
