// The screen grid of the faces: the candidates of a box hold every face
// whose box overlaps it (within the tolerance), each once and in the
// faces' order, for random scenes of boxes large and small.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "hiddenline/output/hl_face_grid.h"

namespace {

bool overlap(const double *a, const double *b, double tol) {
    return !(a[2] - b[0] <= -tol || a[0] - b[2] >= tol || a[3] - b[1] <= -tol || a[1] - b[3] >= tol);
}

TEST(HlFaceGrid, CandidatesHoldEveryOverlappingFaceOnceInOrder) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(-500, 500), size(0, 60), big(0, 800);
        const int count = 10 + int(seed * 37 % 400);
        std::vector<std::array<double, 4>> boxes(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double x = place(random), z = place(random);
            // Every tenth box spans much of the scene; some are points.
            const double w = i % 10 == 0 ? big(random) : i % 7 == 0 ? 0.0 : size(random);
            const double h = i % 10 == 0 ? big(random) : i % 7 == 0 ? 0.0 : size(random);
            boxes[size_t(i)] = {x, z, x + w, z + h};
        }
        std::vector<const double *> pointers;
        for (const auto &b : boxes) pointers.push_back(b.data());
        const double tol = 1e-6;
        HlFaceGrid grid(pointers, tol);
        for (int q = 0; q < 50; ++q) {
            const double x = place(random) * 1.2, z = place(random) * 1.2, w = size(random) * (q % 5 ? 1 : 10);
            const double box[4] = {x, z, x + w, z + w};
            const std::vector<int> got = grid.candidates(box);
            EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
            EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end());
            for (int i = 0; i < count; ++i) {
                if (overlap(box, boxes[size_t(i)].data(), tol)) {
                    EXPECT_TRUE(std::binary_search(got.begin(), got.end(), i)) << "face " << i << " missed";
                }
            }
        }
        // A face's own box finds the face itself.
        for (int i = 0; i < count; i += 13) {
            const std::vector<int> own = grid.candidates(boxes[size_t(i)].data());
            EXPECT_TRUE(std::binary_search(own.begin(), own.end(), i));
        }
    }
}

TEST(HlFaceGrid, AnEmptySceneHasNoCandidates) {
    HlFaceGrid grid({}, 0.0);
    const double box[4] = {0, 0, 1, 1};
    EXPECT_TRUE(grid.candidates(box).empty());
}

}  // namespace
