// Tests of the tessellated items: a cylinder refined by its size on the
// screen into a closed mesh without cracks, the silhouettes of a bend and
// of a tee branch, circles as closed polylines on the circle, and the
// records of the tessellation handed back after every item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/tess/tess_records.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "kernel/geometry/constants.h"
#include "model/build/item_builders.h"

namespace {

using Key = std::tuple<long long, long long, long long>;

Key key_of(const HlPoint *p) {
    return {std::llround(p->x * 1e6), std::llround(p->y * 1e6), std::llround(p->z * 1e6)};
}

struct Scene {
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    int ok = 0;
    ~Scene() { hl_pools_free(); }
};

// Collects the window's items: culling on unless draw_hidden, no segment
// limit unless approx, the chord tolerance precision pixels.
void collect(Scene *s, int draw_hidden, double precision = 1.0, int approx = 0) {
    double box[6];
    s->ok = hl_collect_tile(5, 0, "", draw_hidden, 0, 0, 1, approx, precision, &s->objects, &s->lines, box, &s->status);
}

// Every ring edge of the faces, undirected, with the number of faces using it.
std::map<std::pair<Key, Key>, int> edge_uses(const HlObject *objects) {
    std::map<std::pair<Key, Key>, int> uses;
    for (const HlObject *o : hl_faces_of(objects)) {
        const HlVertex *v = static_cast<const HlFace *>(o->body)->contours->ring;
        const HlVertex *first = v;
        do {
            Key a = key_of(v->point), b = key_of(v->next->point);
            if (b < a) std::swap(a, b);
            ++uses[{a, b}];
            v = v->next;
        } while (v != first);
    }
    return uses;
}

// Ring vertices drawn with a pen that lie on no outline: silhouette edges.
int silhouette_edges(const HlObject *objects) {
    int n = 0;
    for (const HlObject *o : hl_faces_of(objects)) {
        const HlVertex *v = static_cast<const HlFace *>(o->body)->contours->ring, *first = v;
        do {
            if (v->colour && !(v->flags & (kHlVertexStartOutline | kHlVertexEndOutline))) ++n;
            v = v->next;
        } while (v != first);
    }
    return n;
}

class HlTessTest : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        set_window(-10, 20, -10, 20);
        view_parameters().units_per_pixel = 0.05;
    }
    // A closed cylinder (end words 1) from a to b of radius r.
    static void cylinder(const double a[3], const double b[3], double r) {
        const double v[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        int id = 0;
        ASSERT_EQ(build_pipe_item(4, 1, a, b, v, r, r, 1, 1, 0x8001, nullptr, 0, &id), 1);
    }
};

// A slanted closed cylinder drawn with its hidden parts: every edge of the
// mesh is shared by exactly two faces (no crack, no T-junction left), and a
// view four times closer (a larger cylinder on the screen) refines it into
// more faces. All tessellation records go back after the item.
TEST_F(HlTessTest, ACylinderIsClosedAndRefinedByItsSizeOnTheScreen) {
    const double a[3] = {0, 2, 1}, b[3] = {8, 5, 4};
    cylinder(a, b, 2);
    size_t coarse = 0;
    for (double upp : {0.05, 0.0125}) {
        view_parameters().units_per_pixel = upp;
        Scene s;
        collect(&s, 1);
        ASSERT_EQ(s.ok, 1);
        const auto faces = hl_faces_of(s.objects);
        ASSERT_GT(faces.size(), 10u);
        for (const auto &e : edge_uses(s.objects)) ASSERT_EQ(e.second, 2) << "an edge used by one face only";
        EXPECT_EQ(tess_records_outstanding(), 0);
        if (upp == 0.05) coarse = faces.size();
        else EXPECT_GT(faces.size(), coarse + 8);
    }
    // With a segment limit of 8 the side is 8 strips, however close.
    view_parameters().units_per_pixel = 0.0125;
    Scene limited;
    collect(&limited, 1, 1.0, 8);
    ASSERT_EQ(limited.ok, 1);
    int side = 0;
    for (const HlObject *o : hl_faces_of(limited.objects))
        if (((static_cast<const HlFace *>(o->body)->flags >> kHlFaceCapShift) & 3u) == 0) ++side;
    EXPECT_EQ(side, 8);
}

// A bend lying flat under the view and a flat dished end are refined
// across both their parameters, the dished end more near its rim than at
// its pole; neighbouring patches split at the same points and the leaves
// beside finer ones are cut at their extra points, so the surfaces and
// their end caps stay closed at every zoom.
TEST_F(HlTessTest, ABendAndADishedEndHaveNoCrack) {
    const double base[3] = {2, 4, 2}, top[3] = {2.5, 4.6, 3}, axis[3] = {0.5, 0.6, 1};
    int dished = 0;
    ASSERT_EQ(build_pipe_item(7, 1, base, top, axis, 3.0, std::sqrt(0.25 + 0.36 + 1), 1, 0, 0x8001, nullptr, 0, &dished), 1);
    const double r = 4 / std::sqrt(2.0);
    const double bend[21] = {5 + r, 5 + r, 5, 5, 9, 5, 5 - r, 5 + r, 5, 5, 5, 5, 0, 0, 1, -1, 1, 0, -1, -1, 0};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 1.0, 4.0, 0x8001, nullptr, &id), 1);
    for (double upp : {0.05, 0.005}) {
        view_parameters().units_per_pixel = upp;
        Scene s;
        collect(&s, 1);
        ASSERT_EQ(s.ok, 1);
        for (const auto &e : edge_uses(s.objects)) ASSERT_EQ(e.second, 2) << "a crack";
    }
}

// Seen with culling, only the faces turned towards the viewer are made, and
// the smooth edges where they meet the hidden half carry the item's pen.
TEST_F(HlTessTest, ABendAndATeeBranchGetTheirSilhouettesMarked) {
    // A quarter bend in the x-z plane about (5, 5, 5): from (9, 5, 5) to (5, 5, 9).
    const double bend[21] = {9, 5, 5, 7.83, 5, 7.83, 5, 5, 9, 5, 5, 5, 0, 1, 0, 0, 0, -1, -1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 1.0, 4.0, 0x8001, nullptr, &id), 1);
    Scene s;
    collect(&s, 0);
    ASSERT_EQ(s.ok, 1);
    ASSERT_EQ(s.objects ? 1 : 0, 1);
    EXPECT_GT(silhouette_edges(s.objects), 4);
    for (const HlObject *o : hl_faces_of(s.objects))
        EXPECT_FALSE(static_cast<const HlFace *>(o->body)->flags & kHlFaceBackFacing);
    hl_pools_free();
    // Everything drawn, hidden half included: back faces come with the flag.
    Scene all;
    collect(&all, 1);
    int back = 0;
    for (const HlObject *o : hl_faces_of(all.objects))
        back += (static_cast<const HlFace *>(o->body)->flags & kHlFaceBackFacing) != 0;
    EXPECT_GT(back, 4);
}

TEST_F(HlTessTest, ATeeCollectsItsBranchOnlyWithItsSilhouette) {
    // Branch along +z from (5, 5, 5), run along x: the branch clears the run
    // of radius 2 at 2 above the centre and ends there.
    const double tee[9] = {5, 5, 5, 0, 0, 1, 1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_tee_item(1, tee, 1.0, 2.0, 0x8001, nullptr, &id), 1);
    Scene s;
    collect(&s, 0);
    ASSERT_EQ(s.ok, 1);
    const auto faces = hl_faces_of(s.objects);
    ASSERT_FALSE(faces.empty());
    double zmax = -1e9;
    for (const HlObject *o : faces) zmax = std::max(zmax, static_cast<const HlFace *>(o->body)->contours->box[3]);
    EXPECT_NEAR(zmax, 7, 1e-6);
    EXPECT_GT(silhouette_edges(s.objects), 1);
}

// A full circle becomes a closed polyline on the circle, finer when it is
// larger on the screen.
TEST_F(HlTessTest, ACircleIsAClosedPolylineOnTheCircle) {
    const double centre[3] = {5, 3, 5}, start[3] = {1, 0, 0}, normal[3] = {0, -1, 0};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, centre, start, normal, 3.0, kTwoPi, 0x8001, &id), 1);
    int previous = 0;
    for (double upp : {0.05, 0.005}) {
        view_parameters().units_per_pixel = upp;
        Scene s;
        collect(&s, 0);
        ASSERT_EQ(s.ok, 1);
        ASSERT_NE(s.lines, nullptr);
        int segments = 0;
        std::map<Key, int> ends;
        for (const HlEdge *e = s.lines->segments; e; e = e->next_segment) {
            ++segments;
            for (const HlEdge *n : {e, static_cast<const HlEdge *>(e->segment_end)}) {
                EXPECT_NEAR(std::hypot(n->point->x - 5, n->point->z - 5), 3.0, 1e-9);
                EXPECT_NEAR(n->point->y, 3.0, 1e-9);
            }
            ++ends[key_of(e->point)];
            ++ends[key_of(e->segment_end->point)];
        }
        for (const auto &p : ends) EXPECT_EQ(p.second, 2);  // closed: every point ends two segments
        EXPECT_GT(segments, previous);
        previous = segments;
    }
}

}  // namespace

namespace {

// A perspective view from (0, -100, 0) along +y.
void perspective_view() {
    ViewParameters &v = view_parameters();
    const double eye[3] = {0, -100, 0}, dir[3] = {0, 1, 0};
    std::copy(eye, eye + 3, v.eye);
    std::copy(dir, dir + 3, v.direction);
    v.window_width = 20;
    v.pixel_aspect = 1;
    v.view_angle = kPi / 3;
    v.projection_distance = 10 / std::tan(kPi / 6);
    v.near_offset = 1;
    v.units_per_pixel = 0.05;
    set_view_from_eye();
}

// In a perspective view a cylinder across the line of sight is closed as
// in a parallel one; one that reaches in front of the near plane is cut
// there and gets a section face on the plane, also when the view looks
// into it and every face of it is turned away.
TEST_F(HlTessTest, PerspectiveCylindersAreClosedAndCutAtTheNearPlane) {
    perspective_view();
    const double a[3] = {-6, 0, 1}, b[3] = {6, 10, -1};
    cylinder(a, b, 2);
    {
        Scene s;
        collect(&s, 1);
        ASSERT_EQ(s.ok, 1);
        ASSERT_GT(hl_faces_of(s.objects).size(), 10u);
        for (const auto &e : edge_uses(s.objects)) ASSERT_EQ(e.second, 2) << "a crack";
    }
    const double c[3] = {0, -99.5, 0}, d[3] = {0, -90, 0};
    cylinder(c, d, 0.2);
    Scene s;
    collect(&s, 0);
    ASSERT_EQ(s.ok, 1);
    int sections = 0;
    for (const HlObject *o : hl_faces_of(s.objects))
        if (static_cast<const HlFace *>(o->body)->flags & kHlFaceSection) {
            ++sections;
            EXPECT_NEAR(o->ymin, hl_collect().near, 1e-9);
        }
    EXPECT_EQ(sections, 1);
}

}  // namespace

namespace {

// The end word of a pipe and the viewing component of its end disc's
// outward normal decide whether the end circle takes the item's pen: a
// closed end seen head-on shows its disc (0), ends 2 and 3 count only
// when they face the viewer, open ends never.
TEST(HlPipeEnds, TheEndWordFollowsTheWayTheEndIsSeen) {
    struct Case {
        int word;
        double c;
        int mapped;
    } cases[] = {{0, -1, 0}, {1, -0.999, 0}, {1, -0.9, 1}, {1, 0.5, 1}, {2, -0.5, 1}, {3, 0.5, 0}, {2, -0.001, 0},
                 {5, -1, 0}, {-1, 0, -1}};
    for (const Case &k : cases) EXPECT_EQ(hl_mapped_end_word(k.word, k.c), k.mapped) << k.word << " " << k.c;
}

}  // namespace
