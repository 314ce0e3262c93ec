// The comparison of one drawing at two sizes and scales: a drawing scaled,
// moved in its window or with a marker beside it agrees; one with a line
// missing, mirrored or of another shape does not.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/picture_fit.h"

namespace {

// A house: a square with a roof and a door, at `scale` from (x, y).
void house(LinePicture *p, double x, double y, double scale, bool door = true, bool mirrored = false) {
    auto at = [&](double u, double v) { return std::make_pair(x + scale * (mirrored ? 100 - u : u), y + scale * v); };
    auto line = [&](double u0, double v0, double u1, double v1) {
        const auto a = at(u0, v0), b = at(u1, v1);
        p->line(a.first, a.second, b.first, b.second);
    };
    line(0, 40, 100, 40), line(100, 40, 100, 120), line(100, 120, 0, 120), line(0, 120, 0, 40);
    line(0, 40, 30, 0), line(30, 0, 100, 40);  // a roof leaning to one side
    if (door) line(60, 120, 60, 80), line(60, 80, 80, 80), line(80, 80, 80, 120);
}

struct Case {
    const char *what;
    std::function<void(LinePicture *)> draw;  // the second picture, 900 x 700
    bool drawn, shaped, agrees;
};

TEST(PictureFit, TheSameDrawingAgreesAtAnyScaleAndPlace) {
    const Case cases[] = {
        {"the same drawing at twice the scale", [](LinePicture *p) { house(p, 100, 60, 4.0); }, true, true, true},
        {"at the same scale elsewhere in the window", [](LinePicture *p) { house(p, 500, 300, 2.0); }, true, true,
         true},
        {"with a marker just outside it",
         [](LinePicture *p) {
             house(p, 100, 60, 4.0);
             for (int y = 542; y < 548; ++y) p->line(502, y, 507, y);  // a block of 36 pixels
         },
         true, true, true},
        {"without its door", [](LinePicture *p) { house(p, 100, 60, 4.0, false); }, true, true, false},
        {"mirrored", [](LinePicture *p) { house(p, 100, 60, 4.0, true, true); }, true, true, false},
        {"squashed to half its height",
         [](LinePicture *p) {
             LinePicture tall(900, 700);
             house(&tall, 100, 60, 4.0);
             for (int y = 0; y < 700; ++y)
                 for (int x = 0; x < 900; ++x)
                     if (tall.lit(x, y)) p->set(x, 60 + (y - 60) / 2);
         },
         true, false, false},
        {"nothing", [](LinePicture *) {}, false, false, false},
    };
    LinePicture first(600, 400);
    house(&first, 50, 20, 2.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LinePicture second(900, 700);
        c.draw(&second);
        const FittedMatch m = match_fitted(first, second);
        EXPECT_EQ(m.drawn, c.drawn);
        EXPECT_EQ(m.shaped, c.shaped) << m.describe();
        EXPECT_EQ(m.agrees(0.9), c.agrees) << m.describe();
        // Both ways alike.
        const FittedMatch back = match_fitted(second, first);
        EXPECT_EQ(back.agrees(0.9), c.agrees) << back.describe();
    }
}

TEST(PictureFit, TheBoxLeavesOutAFewStrayPixelsOnly) {
    LinePicture p(300, 200);
    for (int x = 50; x < 250; ++x)
        for (int y = 40; y < 160; y += 10) p.set(x, y);
    p.set(5, 5);  // one stray pixel of 2401
    const PictureBox b = drawing_box(p, 0.003);
    EXPECT_EQ(b.x0, 50);
    EXPECT_EQ(b.y0, 40);
    EXPECT_EQ(b.x1, 250);
    EXPECT_EQ(b.y1, 151);
    // Without the allowance the stray pixel widens it.
    const PictureBox all = drawing_box(p, 0);
    EXPECT_EQ(all.x0, 5);
    EXPECT_EQ(all.y0, 5);
    EXPECT_EQ(drawing_box(LinePicture(10, 10), 0.003).width(), 0);
}

}  // namespace
