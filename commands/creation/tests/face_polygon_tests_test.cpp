// fccond and reflex on small polygons.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "commands/creation/face_polygon_tests.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"

namespace {

using Points = std::vector<std::vector<double>>;

int polygon(const Points &points) {
    int size = kPointPenRecordSize, count = int(points.size()), handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    std::vector<unsigned char> bytes(points.size() * kPointPenRecordSize);
    for (size_t k = 0; k < points.size(); ++k) {
        PointPen r;
        std::memcpy(r.point, points[k].data(), sizeof r.point);
        r.word = int(k) + 1;
        point_pen_write(bytes.data(), int(k), r);
    }
    int first = 1;
    mastor(&handle, &first, &count, bytes.data());
    return handle;
}

Points read_back(int handle, int count) {
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    int first = 1;
    maretr(&handle, &first, &count, bytes.data());
    Points out;
    for (int k = 0; k < count; ++k) {
        PointPen r = point_pen_read(bytes.data(), k);
        out.push_back({r.point[0], r.point[1], r.point[2]});
    }
    return out;
}

}  // namespace

TEST(FacePolygonTests, FccondDropsRepeatedVerticesAndGivesTheNormal) {
    const Points square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    int array = polygon(square), count = 6, status = 9;
    double normal[3] = {};
    fccond(array, &count, normal, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(read_back(array, 4), (Points{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}));
    EXPECT_EQ(normal[2], 1.0);
    mafree(&array);

    // Collinear points: status 1, the count kept.
    array = polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    count = 3;
    fccond(array, &count, normal, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(count, 3);
    mafree(&array);
    // Two distinct vertices left after cleaning.
    array = polygon({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    count = 4;
    fccond(array, &count, normal, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(count, 4);
    // The kernel keeps freed buffers for reuse: release them all.
    int all = -1;
    mafree(&all);
}

TEST(FacePolygonTests, ReflexTellsConvexPolygons) {
    struct Case {
        Points points;
        int result;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {5, 0, 0}, {1, 3, 0}}, 0},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0},
        {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 1},
        // A dent smaller than the tolerance of 0.01 does not count.
        {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1.995, 0}, {0, 2, 0}}, 0},
    };
    const double normal[3] = {0, 0, 1};
    for (const Case &c : cases) {
        int array = polygon(c.points), count = int(c.points.size()), result = -1;
        reflex(array, count, normal, &result);
        EXPECT_EQ(result, c.result) << c.points.size();
        mafree(&array);
    }
    int all = -1;
    mafree(&all);
}
