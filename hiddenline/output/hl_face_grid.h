// A grid over the screen box of a scene's faces, so that the faces that
// may cover an edge are found without testing every face: each face is
// entered into every cell its screen box meets, and the candidates of a box
// are the faces of the cells it meets, each once, in the order they were
// entered (their depth order).
#pragma once

#include <vector>

class HlFaceGrid {
public:
    // boxes: one screen box (x min, z min, x max, z max) per face, in the
    // faces' order; tol widens every box.
    HlFaceGrid(const std::vector<const double *> &boxes, double tol);
    // The indexes of the faces whose cells meet the box, ascending, each
    // once (a superset of those whose boxes overlap it).
    const std::vector<int> &candidates(const double box[4]);

private:
    void cells(const double box[4], int *x0, int *z0, int *x1, int *z1) const;
    double x0_ = 0, z0_ = 0, cell_x_ = 1, cell_z_ = 1, tol_ = 0;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<int> stamp_, out_;
    int visit_ = 0;
};
