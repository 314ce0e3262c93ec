// Tests of the B qualifier's box corners: the display's corners taken, a
// degenerate box giving P four times with its message, and no service.
#include <string>

#include "cmdlang/coordinates/box_corners.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

class BoxCorners : public InterpTest {
protected:
    void TearDown() override {
        box_corner_hooks() = BoxCornerHooks{};
        InterpTest::TearDown();
    }
    std::string corners(const double p[3], const double q[3], double c[4][3], int *result) {
        OutputCapture out;
        *result = coord_box_corners(p, q, c[0], c[1], c[2], c[3]);
        return out.text();
    }
};

TEST_F(BoxCorners, FromTheViewOrPFourTimes) {
    const double p[3] = {1, 2, 0}, q[3] = {4, 6, 0};
    double c[4][3];
    int r = -1;
    // A plan view: the rectangle's corners in x and y.
    box_corner_hooks().view_box_corners = [](const double a[3], const double b[3], double k[4][3]) {
        if (a[0] == b[0] || a[1] == b[1]) return 0;
        const double xs[4] = {a[0], b[0], b[0], a[0]}, ys[4] = {a[1], a[1], b[1], b[1]};
        for (int i = 0; i < 4; ++i) k[i][0] = xs[i], k[i][1] = ys[i], k[i][2] = a[2];
        return 1;
    };
    EXPECT_EQ(corners(p, q, c, &r), "");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c[1][0], 4);
    EXPECT_EQ(c[3][1], 6);
    const double flat[3] = {1, 9, 0};
    EXPECT_EQ(corners(p, flat, c, &r), "(W) The box is degenerate in the current view\n");
    EXPECT_EQ(r, 0);
    for (auto &k : c) EXPECT_EQ(k[1], 2);
    set_messages_suppressed(1);
    EXPECT_EQ(corners(p, flat, c, &r), "");
    set_messages_suppressed(0);
    box_corner_hooks() = BoxCornerHooks{};
    EXPECT_EQ(corners(p, q, c, &r), "(E) The box of the current view is not available\n");
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(c[2][0], 1);
}

}  // namespace
