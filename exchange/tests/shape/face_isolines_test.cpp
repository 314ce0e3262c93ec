// Face isolines: a rectangle's lines of constant parameter, the flags that
// switch each family, and the curved lines of a cylinder.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "exchange/shape/face_isolines.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/face_triangulation.h"

namespace {

using FaceIsolinesTest = ShapeLayerTest;

// Lies in the XY plane with u along X from 0 to 10 and v along Y from 0 to 20, so points can be
// checked directly against these bounds.
TopoDS_Face rectangle() { return BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 20).Face(); }

TEST_F(FaceIsolinesTest, RectangleGivesStraightLinesOfThreePoints) {
    const struct {
        int draw_u, draw_v, n_u, n_v;
        size_t lines;
    } cases[] = {{1, 1, 2, 2, 4}, {0, 1, 2, 2, 2}, {1, 0, 3, 2, 3}, {1, 1, 0, 0, 0}};
    // Each family adds its own count only if its flag is set: 2 + 2 gives 4 lines, the same counts
    // with u switched off give 2, three u lines alone give 3, and counts of 0 give none even with
    // both flags on.
    for (const auto &c : cases) {
        Handle(BRepAdaptor_Surface) surface = new BRepAdaptor_Surface(rectangle(), Standard_True);
        std::vector<Polyline> lines;
        face_isolines(surface, c.draw_u, c.draw_v, 0.1, c.n_u, c.n_v, 1e6, 0.1, 0.1, &lines);
        ASSERT_EQ(lines.size(), c.lines) << c.draw_u << c.draw_v;
        for (const Polyline &line : lines) {
            ASSERT_EQ(line.size(), 3u);
            // Inside the rectangle, and straight along one axis.
            for (const gp_Pnt &p : line) {
                EXPECT_GE(p.X(), -1e-9);
                EXPECT_LE(p.X(), 10 + 1e-9);
                EXPECT_GE(p.Y(), -1e-9);
                EXPECT_LE(p.Y(), 20 + 1e-9);
            }
            EXPECT_TRUE(std::abs(line[0].X() - line[2].X()) < 1e-9 || std::abs(line[0].Y() - line[2].Y()) < 1e-9);
        }
    }
}

TEST_F(FaceIsolinesTest, ShapeWalkDeliversTheLinesOfEachFaceInTurn) {
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 10).Solid();
    // The walk is begun by shape id, so the shape must be in the registry first.
    shape_registry_add(cylinder);
    ASSERT_EQ(shape_isoline_walk_begin(shape_id_of(cylinder), 2, 2, 0.01), 1);
    // One flat block of doubles, seen below as rows of x, y and z with room for the longest
    // polyline.
    std::vector<double> buffer(3 * kPolylineMax);
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0, lines = 0, curved = 0;
    while (shape_isoline_next(&delivered, &count, points)) {
        if (!delivered) continue;
        ++lines;
        EXPECT_GE(count, 2);
        // Straight lines have three points, as the rectangle shows, so a longer one must be
        // curved.
        if (count > 3) ++curved;
    }
    // The cylinder has three faces, its side and two caps, and the walk must have gone through
    // them all.
    EXPECT_EQ(triangulation_cursor().face_index, 3);
    EXPECT_GT(lines, 4);
    EXPECT_GT(curved, 0);  // circles of the side and the caps are sampled finely
}

TEST_F(FaceIsolinesTest, FaceItemLinesComeThroughTheIsolineList) {
    const TopoDS_Shape face = rectangle();
    shape_registry_add(face);
    ASSERT_EQ(face_isolines_compute(shape_id_of(face), 2, 2, 0.1), 1);
    std::vector<double> buffer(3 * kPolylineMax);
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0, lines = 0;
    while (isoline_next(&delivered, &count, points)) {
        ++lines;
        EXPECT_EQ(count, 3);
    }
    // Two lines for each direction, 2 + 2.
    EXPECT_EQ(lines, 4);
    // An id that was never registered is refused with 0.
    EXPECT_EQ(face_isolines_compute(shape_id_of(face) + 999, 2, 2, 0.1), 0);
}

}  // namespace
