// The HP-GL/2 library's shapes: polygons (in polygon mode, outlined, or
// filled band by band past the polygon limit), rectangles, wedges,
// ellipses, elliptic arcs, splines and polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotutil/drivers/hpgl2/hpf_fill.h"
#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"
#include "plotutil/tests/drivers/hpgl2/hpb_pe_decode.h"
#include "plotutil/tests/drivers/hpgl2/hpgl2_polygons.h"

namespace {

// Shape tests run in centimetres with pen 1 as the current pen. They set the fill mode and fill
// pen directly in the driver state and compare either the exact bytes or the decoded points.
class HpbShapes : public HpbFixture {
protected:
    void SetUp() override {
        HpbFixture::SetUp();
        hpb_set_units(0, 1);  // centimetres, 400 units each
        // A shape changes pens only if its fill pen differs from the current one, so this value
        // decides where SP5 and the closing SP1 appear in the expected bytes.
        hpb_state().current_pen = 1;
    }
    // A fresh start: no polyline open, the next point absolute.
    void restart() {
        // The open PE is ended first and the capture emptied last, so the bytes that close an
        // earlier polyline do not show up in the next comparison.
        hpb_end_pe();
        hpb_state().absolute_next = true;
        clear();
    }
    // Mode 1 draws the outline, 2 fills, and 3 fills and then draws the edge. A pen of -1 means no
    // pen change for the fill.
    void fill(int mode, int pen) {
        hpb_state().fill_mode = mode;
        hpb_state().fill_pen = pen;
    }
    // What follows the first ";" (the end of the opening PE move).
    std::string after_move() {
        const std::string out = sent();
        const size_t at = out.find(';');
        // For example, an encoded move followed by ";RA800,400PU" gives "RA800,400PU". Output
        // without a semicolon is returned whole, so a missing move shows in the failed comparison.
        return at == std::string::npos ? out : out.substr(at + 1);
    }
};

// A circle of n points (user units) round (10, 10).
void circle_points(int n, double r, std::vector<float> &x, std::vector<float> &y) {
    x.clear();
    y.clear();
    // The first point is not repeated at the end, because the angle stops one step short of a full
    // turn. Closing the ring is left to the code under test.
    for (int i = 0; i < n; ++i) {
        x.push_back(float(10 + r * std::cos(2 * M_PI * i / n)));
        y.push_back(float(10 + r * std::sin(2 * M_PI * i / n)));
    }
}

TEST_F(HpbShapes, Rectangle) {
    // The 2 by 1 rectangle is 800 by 400 units. Only pen 5 is fetched and put back, since pen 1 is
    // already held. In mode 3 the edge instruction EP comes after SP1, so the outline is drawn
    // with the current pen and not the fill pen.
    const struct {
        int mode, pen;
        std::string tail;
    } cases[] = {
        {2, 5, "PUSP5RA800,400PUSP1PU"},
        {2, -1, "RA800,400PU"},
        {2, 1, "RA800,400PU"},
        {3, 5, "PUSP5RA800,400PUSP1EPPU"},
    };
    for (const auto &c : cases) {
        restart();
        fill(c.mode, c.pen);
        hpb_state().absolute_next = true;
        hpb_rectangle(0, 0, 2, 1);
        EXPECT_EQ(after_move(), c.tail) << c.mode << " " << c.pen;
    }
    restart();
    fill(1, -1);
    hpb_rectangle(0, 0, 2, 1);
    const std::string out = sent();
    EXPECT_EQ(out.substr(out.size() - 3), ";PU");
    const std::vector<PePoint> p = pe_points(out);
    ASSERT_EQ(p.size(), 5u);
    // In outline mode the sides go out as encoded points: up the left side, along the top, down
    // the right side and back to the start. The first decoded point is the move to the corner.
    EXPECT_EQ(std::vector<long>({p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, p[4].x, p[4].y}),
              std::vector<long>({0, 400, 800, 400, 800, 0, 0, 0}));
}

TEST_F(HpbShapes, WedgeAngles) {
    // The start angle is brought into 0 to 360 and the end becomes a sweep: 350 to 10 is 10 - 350
    // + 360 = 20, 370 to 20 is a start of 10 with a sweep of 10, and -90 to 0 is a start of 270
    // with a sweep of 90.
    const struct {
        int mode;
        double start, end;
        std::string tail;
    } cases[] = {
        {1, 350, 10, "EW400,350,20PU"},
        {1, 10, 360, "EW400,10,350PU"},
        {1, 370, 20, "EW400,10,10PU"},
        {2, -90, 0, "PUSP5WG400,270,90PUSP1PU"},
        {3, 0, 45.5, "PUSP5WG400,0,45.5000PUSP1EPPU"},
    };
    for (const auto &c : cases) {
        restart();
        fill(c.mode, 5);
        hpb_wedge(1, 1, 1, c.start, c.end);
        EXPECT_EQ(after_move(), c.tail) << c.start << " " << c.end;
        // The wedge must leave the next point absolute, so that what follows does not rely on a
        // relative step from wherever the pen ended up.
        EXPECT_TRUE(hpb_state().absolute_next);
    }
    restart();
    fill(1, -1);
    hpb_state().fill_mode = 4;
    hpb_wedge(1, 1, 1, 0, 90);
    EXPECT_EQ(sent(), "PU") << "no wedge in an unknown fill mode";
}

TEST_F(HpbShapes, PolygonModeAndLimit) {
    std::vector<float> x, y;
    circle_points(512, 5, x, y);
    // A ring of no points comes first, and 512 is exactly the polygon limit, so the shape must
    // still go out as one definition. The caller's array is rewritten in place, which is why it
    // cannot be const.
    int sizes[2] = {0, 512};
    fill(2, -1);
    hpb_polygon(x.data(), y.data(), sizes, 2);
    EXPECT_EQ(sizes[0], 512) << "the ring size 0 is dropped from the array";
    const std::string out = sent();
    // The ring's first point, (10 + 5) * 400 = 6000 and 10 * 400 = 4000, is written in plain
    // digits after PD; the rest follow in encoded form. PM1 closes the ring, PM2 ends the
    // definition and FP fills it.
    EXPECT_NE(out.find(";PUPAPM0PM1PD6000,4000PE="), std::string::npos) << out.substr(0, 40);
    EXPECT_EQ(out.substr(out.size() - 11), ";PM1PM2PUFP");
    const Hpgl2Reading r = hpgl2_read(out);
    ASSERT_EQ(r.polygons.size(), 1u);
    EXPECT_EQ(r.polygons[0].rings.size(), 1u);
    EXPECT_EQ(r.polygons[0].rings[0].size(), 512u);

    // Past the limit: outlined ring by ring in fill mode 1, band by band
    // (each definition within the limit) in fill mode 2.
    circle_points(600, 5, x, y);
    int one[1] = {600};
    restart();
    fill(1, -1);
    hpb_polygon(x.data(), y.data(), one, 1);
    const std::string outline = sent();
    EXPECT_EQ(outline.find("PM"), std::string::npos);
    EXPECT_EQ(pe_points(outline).size(), 601u) << "closed back to the first point";
    hpb_end_pe();
    restart();
    fill(2, 5);
    hpb_polygon(x.data(), y.data(), one, 1);
    const std::string banded = sent();
    // The fill pen is taken once before the first band and given back once after the last, so the
    // current pen is 1 again whatever the number of bands.
    EXPECT_EQ(banded.substr(0, 5), "PUSP5");
    EXPECT_EQ(banded.substr(banded.size() - 5), "PUSP1");
    const Hpgl2Reading bands = hpgl2_read(banded);
    EXPECT_GT(bands.polygons.size(), 1u);
    for (const Hpgl2Polygon &p : bands.polygons) {
        EXPECT_TRUE(p.filled);
        size_t points = 0;
        for (const auto &ring : p.rings) points += ring.size();
        EXPECT_LE(points, 512u);
    }
    EXPECT_TRUE(hpgl2_filled_at(bands, 4000, 4000)) << "the centre";
    EXPECT_FALSE(hpgl2_filled_at(bands, 4000, 6100)) << "beyond the top";
    // A negative limit is not taken over; the value stays at 512, so a later polygon is not split
    // against a meaningless size.
    hpb_set_polygon_limit(-3);
    EXPECT_EQ(hpb_state().polygon_limit, 512);
}

TEST_F(HpbShapes, TooFewDistinctPointsAreRefused) {
    // The points alternate between (1, 1) and (2, 1), so even the ring of four has only two
    // distinct points. Counting array entries alone would let it through.
    const float x[4] = {1, 2, 1, 2}, y[4] = {1, 1, 1, 1};
    for (int n : {1, 2, 4}) {
        restart();
        int sizes[1] = {n};
        capture();
        hpb_polygon(x, y, sizes, 1);
        EXPECT_EQ(messages(), "(E) A polygon needs at least three distinct points\n") << n;
        EXPECT_EQ(sent(), "") << n;
    }
}

TEST_F(HpbShapes, Ellipse) {
    fill(1, -1);
    hpb_ellipse(10, 10, 0, 5, 0);
    EXPECT_EQ(sent(), "") << "a semi-axis of 0 draws nothing";
    hpb_ellipse(10, 10, 30, 5, 2);
    const std::string outline = sent();
    EXPECT_EQ(outline.substr(outline.size() - 3), ";PU");
    const std::vector<PePoint> p = pe_points(outline);
    // A full turn in steps of 2.5 degrees is 360 / 2.5 = 144 steps, which with the starting point
    // makes 145. One more is allowed for the closing point.
    ASSERT_GE(p.size(), 145u) << "the start, steps of 2.5 degrees, the start again";
    ASSERT_LE(p.size(), 146u);
    for (const PePoint &q : p) {
        // Back in the ellipse's own axes, every point lies on it.
        const double dx = q.x / 400.0 - 10, dy = q.y / 400.0 - 10, c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        // Turning back by the ellipse's 30 degrees gives coordinates along the semi-axes 5 and 2,
        // hence the divisors 25 and 4. The tolerance takes up the rounding to whole device units.
        const double u = dx * c + dy * s, v = -dx * s + dy * c;
        EXPECT_NEAR(u * u / 25 + v * v / 4, 1, 0.01);
    }
    restart();
    fill(2, -1);
    hpb_ellipse(10, 10, 0, 5, 2);
    const std::string filled = sent();
    EXPECT_NE(filled.find(";PM0PE="), std::string::npos);
    EXPECT_EQ(filled.substr(filled.size() - 8), ";PM2PUFP");
}

TEST_F(HpbShapes, EllipticArc) {
    fill(1, -1);
    hpb_elliptic_arc(10, 10, 0, 5, 2, 0, 360);
    const std::vector<PePoint> full = pe_points(sent());
    EXPECT_GE(full.size(), 145u);
    EXPECT_EQ(full.front().x, full.back().x);
    EXPECT_EQ(full.front().y, full.back().y);
    restart();
    hpb_elliptic_arc(10, 10, 0, 5, 2, 30, 30);
    const std::string out = sent();
    EXPECT_EQ(pe_points(out).size(), 2u) << "only the move and the end point";
    EXPECT_EQ(out.substr(out.size() - 3), ";PU");
    restart();
    // A quarter turn runs from (10 + 5, 10), which is 6000,4000, to (10, 10 + 2), which is
    // 4000,4800. That fixes the direction as counterclockwise and the order of the two semi-axes.
    hpb_elliptic_arc(10, 10, 0, 5, 2, 0, 90);
    const std::vector<PePoint> quarter = pe_points(sent());
    EXPECT_EQ(quarter.front().x, 6000);
    EXPECT_EQ(quarter.front().y, 4000);
    EXPECT_EQ(quarter.back().x, 4000);
    EXPECT_EQ(quarter.back().y, 4800);
}

TEST_F(HpbShapes, SplineAndPolyline) {
    // The doubled first point has to be dropped before the curve is computed. Two distinct points
    // remain, joined directly from 400,400 to 1200,800.
    float x3[3] = {1, 1, 3}, y3[3] = {1, 1, 2};
    hpb_spline(x3, y3, 3);
    std::vector<PePoint> p = pe_points(sent());
    ASSERT_EQ(p.size(), 2u) << "a repeated point leaves a straight line";
    EXPECT_EQ(std::vector<long>({p[0].x, p[0].y, p[1].x, p[1].y}), std::vector<long>({400, 400, 1200, 800}));
    restart();
    float x[4] = {0, 1, 2, 3}, y[4] = {0, 1, 0, 1};
    // Four points have three gaps, and about 49 points in each make roughly 147, hence the lower
    // bound of 140. The second point, (1, 1), is looked for within 8 units of 400,400 because the
    // steps need not hit it exactly.
    hpb_spline(x, y, 4);
    p = pe_points(sent());
    EXPECT_GE(p.size(), 140u) << "about 49 points between neighbours";
    bool through_middle = false;
    for (const PePoint &q : p) through_middle |= std::abs(q.x - 400) <= 8 && std::abs(q.y - 400) <= 8;
    EXPECT_TRUE(through_middle) << "the curve passes through its points";
    EXPECT_EQ(p.back().x, 1200);
    EXPECT_EQ(p.back().y, 400);
    restart();
    float one_x[1] = {2}, one_y[1] = {2};
    hpb_spline(one_x, one_y, 1);
    EXPECT_EQ(after_move(), "PDPU") << "a dot";
    restart();
    hpb_polyline(x, y, 4);
    EXPECT_EQ(pe_points(sent()).size(), 4u);
    EXPECT_TRUE(hpb_state().pe_open) << "the polyline stays open";
}

// A plot's filled polygon on an HP-GL/2 device: one definition while it
// fits the polygon buffer (the bytes as ever), band by band past it.
TEST_F(HpbShapes, ThePlotsPolygonFillReachesTheBands) {
    hpgl2_driver_install();
    // The driver family makes the general device call dev_fill_polygon reach the HP-GL/2 driver.
    // The other tests here call the library's functions directly.
    plot_settings().driver_family = kFamilyHpgl2;
    open_plot();
    std::vector<float> x, y, vertices;
    for (int n : {40, 600}) {
        circle_points(n, 5, x, y);
        vertices.clear();
        // The device call takes its vertices as x, y pairs in one array, unlike the library's
        // separate x and y arrays.
        for (int i = 0; i < n; ++i) vertices.insert(vertices.end(), {x[size_t(i)], y[size_t(i)]});
        restart();
        dev_fill_polygon(n, vertices.data(), 2, 2);
        const std::string out = sent();
        const Hpgl2Reading r = hpgl2_read(out);
        EXPECT_NE(out.find("FT10,100"), std::string::npos) << n;
        EXPECT_TRUE(hpgl2_filled_at(r, 4000, 4000)) << n;
        EXPECT_FALSE(hpgl2_filled_at(r, 6100, 4000)) << n;
        if (n == 40) {
            EXPECT_EQ(r.polygons.size(), 1u);
            EXPECT_NE(out.find("PM0;"), std::string::npos) << "the device layer's own definition";
            continue;
        }
        // The text "PM0;" tells the two routes apart: it appears in the single definition of the
        // 40-point polygon and must be absent once the 600 points are cut into bands.
        EXPECT_EQ(out.find("PM0;"), std::string::npos);
        EXPECT_GT(r.polygons.size(), 1u);
        for (const Hpgl2Polygon &p : r.polygons) {
            size_t points = 0;
            for (const auto &ring : p.rings) points += ring.size();
            EXPECT_LE(points, 512u);
        }
    }
}

}  // namespace
