// The edge fillet through the modeller's fillet front: every edge of a box
// rounded (the faces and vertices it adds, the invariants, the volume of
// its facets, the facets' tags and the cut edges' tags), a radius varying
// along the edge, the refusals that leave the solid as it was, a missing
// edge, and a break that stops the fillet before it changes the solid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

// The cross-section the n facets take off a right-angled corner of a
// round of radius r.
double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

double length_of(SolidDefinition *def, const BrepEdge &e) {
    const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
    const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Faces whose stored plane does not point the way their outer boundary
// turns (out of the solid).
int faces_facing_in(SolidDefinition *def) {
    int wrong = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
        double n[3] = {0, 0, 0};
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto &a = pts[i], &b = pts[(i + 1) % pts.size()];
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
        }
        const double *stored = brep_point(def, f.normal);
        const double len = vec_len3(n);
        if (!stored || len == 0.0 || vec_dot3(n, stored) / len < 0.999) ++wrong;
    });
    return wrong;
}

class FilletEdge : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = blend_engine_hooks();
        blend_engine_attach();
    }
    void TearDown() override {
        blend_engine_hooks() = saved_;
        ufo_reset_instances();
    }
    int32_t box() {
        const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
        return make_box(lo, hi);
    }
    BlendEngineHooks saved_;
    OutputCapture capture;
};

TEST_F(FilletEdge, EveryEdgeOfABoxTakesOffItsRoundAndKeepsTheInvariants) {
    for (int32_t edge = 1; edge <= 12; ++edge) {
        for (int arcs : {2, 8}) {
            const int n = arcs < 4 ? 4 : arcs;
            const int32_t id = box();
            SolidDefinition *def = definition(id);
            const BrepEdge *e = brep_find_edge(def, edge);
            ASSERT_NE(e, nullptr);
            const double length = length_of(def, *e);
            const int32_t highest = def->highest_face_tag;
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, edge, 0, arcs, arcs == 8, 0.2, 0.2), 1) << edge << capture.text();
            EXPECT_EQ(capture.text(), "") << edge;
            const BrepCounts counts = expect_valid(def, "fillet");
            EXPECT_EQ(counts.faces, 6 + n) << edge;
            EXPECT_EQ(counts.vertices, 8 - 2 + 2 * (n + 1)) << edge;
            EXPECT_EQ(counts.genus, 0) << edge;
            EXPECT_EQ(faces_facing_in(def), 0) << edge;
            EXPECT_NEAR(volume(def), 6.0 - corner_area(0.2, n) * length, 1e-9) << edge;
            // Within what n facets leave of the true round.
            EXPECT_NEAR(volume(def), 6.0 - (1.0 - M_PI / 4) * 0.04 * length, 0.04 * 0.021 * length) << edge;
            int facets = 0, cuts = 0, tangent = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { facets += f.tag == -(highest + 1); });
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
                cuts += x.tag == 1;
                tangent += x.flags & 1;
            });
            EXPECT_EQ(facets, n) << edge;
            EXPECT_EQ(cuts, n - 1) << edge;
            EXPECT_EQ(tangent, 2) << edge;
            EXPECT_EQ(def->highest_face_tag, highest + 1) << edge;
            ufo_reset_instances();
        }
    }
}

// An L 1 high whose inner vertical edge, at (1, 1), is concave.
int32_t make_ell() {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[6][3] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    const double top[6][3] = {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}};
    int32_t id = 0;
    EXPECT_EQ(create_regular(6, nullptr, lo, down, bottom, up, top, &id), 1);
    return id;
}

int32_t inner_edge(SolidDefinition *def) {
    int32_t inner = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
        const double *a = brep_vertex_point(def, brep_find_vertex(def, x.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, x.vend));
        if (a[0] == 1 && a[1] == 1 && b[0] == 1 && b[1] == 1) inner = x.id;
    });
    return inner;
}

// The round of a concave edge adds material: with check 1 a second solid
// standing in the corner is found in its way, one further off is not.
TEST_F(FilletEdge, TheCheckFindsARoundGrowingIntoAnotherSolid) {
    struct Case {
        double corner;
        int done;
    };
    for (const Case c : {Case{1.05, 0}, Case{1.6, 1}}) {
        const double lo[3] = {c.corner, c.corner, 0}, hi[3] = {c.corner + 0.2, c.corner + 0.2, 1};
        int32_t pair = 0;
        ASSERT_EQ(ufo_boolean(kBoolUnion, make_ell(), make_box(lo, hi), &pair), 1);
        const int32_t inner = inner_edge(definition(pair));
        ASSERT_NE(inner, 0);
        capture.clear();
        EXPECT_EQ(ufo_fillet_edge(pair, inner, 0, 6, 1, 0.5, 0.5), c.done) << c.corner << capture.text();
        EXPECT_EQ(capture.text().find("Error - filleting will cause self-intersection") != std::string::npos,
                  c.done == 0)
            << c.corner << capture.text();
        ufo_reset_instances();
    }
}

// The area n facets take off a corner of interior angle alpha with a
// round of radius r: the kite of the two tangent lengths less the fan.
double corner_area_at(double alpha, double r, int n) {
    return r * r / std::tan(alpha / 2) - 0.5 * n * r * r * std::sin((M_PI - alpha) / n);
}

// A prism 1 high over the parallelogram (0,0) (2,0) (3,1) (1,1): its
// bottom front edge ends on two walls leaning at 45 degrees (parallel, so
// the round takes off its section times the edge's length), and its
// vertical edge at the origin has an interior angle of 45 degrees (a wide
// round whose tangent lines lie cot(22.5) r from the edge).
TEST_F(FilletEdge, ObliqueEndsAndAnAcuteCornerTakeOffTheirSections) {
    struct Case {
        const char *name;
        double a[3], b[3];
        double area;
    };
    const double r = 0.2;
    const Case cases[] = {
        {"oblique ends", {0, 0, 0}, {2, 0, 0}, corner_area_at(M_PI / 2, r, 5) * 2.0},
        {"acute corner", {0, 0, 0}, {0, 0, 1}, corner_area_at(M_PI / 4, r, 5) * 1.0},
    };
    for (const Case &c : cases) {
        const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        const double bottom[4][3] = {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}};
        const double top[4][3] = {{0, 0, 1}, {2, 0, 1}, {3, 1, 1}, {1, 1, 1}};
        int32_t id = 0;
        ASSERT_EQ(create_regular(4, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        int32_t edge = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
            const double *p = brep_vertex_point(def, brep_find_vertex(def, x.vstart));
            const double *q = brep_vertex_point(def, brep_find_vertex(def, x.vend));
            auto at = [](const double *u, const double *v) { return u[0] == v[0] && u[1] == v[1] && u[2] == v[2]; };
            if ((at(p, c.a) && at(q, c.b)) || (at(p, c.b) && at(q, c.a))) edge = x.id;
        });
        ASSERT_NE(edge, 0) << c.name;
        ASSERT_NEAR(volume(def), 2.0, 1e-12);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge, 0, 5, 0, r, r), 1) << c.name << capture.text();
        const BrepCounts counts = expect_valid(def, c.name);
        EXPECT_EQ(counts.faces, 6 + 5) << c.name;
        EXPECT_EQ(faces_facing_in(def), 0) << c.name;
        EXPECT_NEAR(volume(def), 2.0 - c.area, 1e-9) << c.name;
        ufo_reset_instances();
    }
}

// The inner edge of an L (1 high) is concave: the round fills its corner.
TEST_F(FilletEdge, AConcaveEdgeIsFilledIn) {
    const int32_t id = make_ell();
    SolidDefinition *def = definition(id);
    const int32_t inner = inner_edge(def);
    ASSERT_NE(inner, 0);
    ASSERT_NEAR(volume(def), 3.0, 1e-12);
    capture.clear();
    ASSERT_EQ(ufo_fillet_edge(id, inner, 0, 6, 0, 0.5, 0.5), 1) << capture.text();
    const BrepCounts counts = expect_valid(def, "concave");
    EXPECT_EQ(counts.faces, 8 + 6);
    EXPECT_EQ(faces_facing_in(def), 0);
    EXPECT_NEAR(volume(def), 3.0 + corner_area(0.5, 6), 1e-9);
}

// Radius 0.1 at the given vertex and 0.3 at the other end: every section
// is the corner's scaled by the radius there, so the volume taken off is
// the corner area's frustum, and the given vertex's wings are cut at 0.1.
TEST_F(FilletEdge, AVaryingRadiusStartsAtTheGivenVertex) {
    const int32_t id = box();
    SolidDefinition *def = definition(id);
    const BrepEdge *e = brep_find_edge(def, 1);
    const double length = length_of(def, *e);
    for (int32_t given : {e->vstart, e->vend}) {
        const int32_t fresh = given == e->vstart ? id : box();
        SolidDefinition *d = definition(fresh);
        const double *p = brep_vertex_point(d, brep_find_vertex(d, given));
        const double at[3] = {p[0], p[1], p[2]};
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(fresh, 1, given, 4, 0, 0.1, 0.3), 1) << capture.text();
        expect_valid(d, "varying");
        const double c = corner_area(1.0, 4);
        EXPECT_NEAR(volume(d), 6.0 - c * length * (0.01 + 0.03 + 0.09) / 3.0, 1e-9);
        int near = 0;
        brep_for_each_live<BrepVertex>(d, [&](BrepVertex &v) {
            const double *q = brep_vertex_point(d, &v);
            const double r = std::sqrt((q[0] - at[0]) * (q[0] - at[0]) + (q[1] - at[1]) * (q[1] - at[1]) +
                                       (q[2] - at[2]) * (q[2] - at[2]));
            near += std::fabs(r - 0.1) < 1e-9;
        });
        EXPECT_EQ(near, 2) << given;
    }
}

// Refusals print their line, fail, and leave the solid as it was.
TEST_F(FilletEdge, RefusalsLeaveTheSolidUnchanged) {
    struct Case {
        const char *name;
        int32_t edge, vertex;
        double r1, r2;
        const char *message;
    };
    const Case cases[] = {
        {"no such edge", 99, 0, 0.2, 0.2, "Error - failed to find address"},
        {"vertex of another edge", 1, 7, 0.2, 0.3, "Error - input vertex does not belong to the edge"},
        {"radius past the faces", 1, 0, 5.0, 5.0, "Error - the fillet radius is too large"},
        {"tangent line on the far edge", 0, 0, 1.0, 1.0, "Error - cannot fillet the edge with this radius"},
        {"zero radius", 1, 0, 0.0, 0.0, "Error - invalid fillet radius"},
        {"negative radius", 1, 0, -0.2, -0.2, "Error - invalid fillet radius"},
        {"negative at one end", 1, 0, 0.2, -0.2, "Error - invalid fillet radius"},
    };
    for (const Case &c : cases) {
        const int32_t id = box();
        SolidDefinition *def = definition(id);
        int32_t edge = c.edge;
        if (edge == 0) {
            // An edge whose faces are both 1 wide across it.
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
                if (!edge && std::fabs(length_of(def, x) - 2.0) < 1e-9) edge = x.id;
            });
        }
        const BrepCounts before = expect_valid(def, c.name);
        capture.clear();
        EXPECT_EQ(ufo_fillet_edge(id, edge, c.vertex, 4, 0, c.r1, c.r2), 0) << c.name;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.name << capture.text();
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_NEAR(volume(def), 6.0, 1e-12) << c.name;
        ufo_reset_instances();
    }
}

// A facet's edges cannot be filleted again: the cut edges carry a tag, and
// an edge of a face that holds one belongs to the curved surface.
TEST_F(FilletEdge, TheRoundsOwnEdgesAreRefused) {
    const int32_t id = box();
    SolidDefinition *def = definition(id);
    ASSERT_EQ(ufo_fillet_edge(id, 1, 0, 4, 0, 0.2, 0.2), 1);
    int32_t cut = 0, tangent = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
        if (x.tag == 1 && !cut) cut = x.id;
        if ((x.flags & 1) && !tangent) tangent = x.id;
    });
    ASSERT_TRUE(cut && tangent);
    capture.clear();
    EXPECT_EQ(ufo_fillet_edge(id, cut, 0, 4, 0, 0.1, 0.1), 0);
    EXPECT_NE(capture.text().find("Error - this edge cannot be filleted"), std::string::npos) << capture.text();
    capture.clear();
    EXPECT_EQ(ufo_fillet_edge(id, tangent, 0, 4, 0, 0.1, 0.1), 0);
    EXPECT_NE(capture.text().find("Error - this edge is part of a curved surface"), std::string::npos)
        << capture.text();
    expect_valid(def, "after refusals");
}

// A break seen before the solid changes stops the fillet: the front
// reports it as a failure and the box is whole.
TEST_F(FilletEdge, ABreakIsNoSuccessAndLeavesTheBoxWhole) {
    const int32_t id = box();
    SolidDefinition *def = definition(id);
    KernelHooks saved = kernel_hooks();
    kernel_hooks().poll_break_key = [] { return 1; };
    set_break_polling(1);
    capture.clear();
    const int done = ufo_fillet_edge(id, 1, 0, 4, 0, 0.2, 0.2);
    set_break_polling(0);
    kernel_hooks() = saved;
    bool_break_clear();
    EXPECT_EQ(done, 0);
    EXPECT_NE(capture.text().find("Error - filleting was interrupted"), std::string::npos) << capture.text();
    EXPECT_EQ(expect_valid(def, "after break").faces, 6);
    EXPECT_NEAR(volume(def), 6.0, 1e-12);
}

}  // namespace

namespace {

// A box with a square through-hole from 0.25 to 0.75: a round along a top
// edge whose tangent line would cross the hole is refused, a narrower one
// leaves the hole in the face it trims.
class FilletNextToAHole : public HoledBoxTest {
protected:
    void SetUp() override {
        HoledBoxTest::SetUp();
        give_normals(holed_def);
        brep_for_each_live<BrepFace>(holed_def, [&](BrepFace &f) { f.tag = ++holed_def->highest_face_tag; });
        saved_ = uptr_a;
        uptr_a = holed_def;
        brep_for_each_live<BrepEdge>(holed_def, [&](BrepEdge &x) {
            const double *a = brep_vertex_point(holed_def, brep_find_vertex(holed_def, x.vstart));
            const double *b = brep_vertex_point(holed_def, brep_find_vertex(holed_def, x.vend));
            if (a[1] == 0 && b[1] == 0 && a[2] == 1 && b[2] == 1) edge = x.id;
        });
    }
    void TearDown() override {
        uptr_a = saved_;
        HoledBoxTest::TearDown();
    }
    SolidDefinition *saved_ = nullptr;
    int32_t edge = 0;
};

TEST_F(FilletNextToAHole, ATangentLineAcrossTheHoleIsRefused) {
    ASSERT_NE(edge, 0);
    ASSERT_NEAR(volume(holed_def), 0.75, 1e-12);
    int32_t shell = 0;
    capture.clear();
    EXPECT_EQ(fillet_edge(edge, 0, 4, 0.3, 0.3, &shell), 0);
    // Its run in the face stops at the hole, short of the ends.
    EXPECT_NE(capture.text().find("Error - cannot set up end conditions for this edge"), std::string::npos)
        << capture.text();
    EXPECT_EQ(expect_valid(holed_def, "refused").faces, 10);
    capture.clear();
    EXPECT_EQ(fillet_edge(edge, 0, 4, 0.2, 0.2, &shell), 1) << capture.text();
    const BrepCounts counts = expect_valid(holed_def, "filleted");
    EXPECT_EQ(counts.faces, 14);
    EXPECT_EQ(counts.genus, 1);
    EXPECT_NEAR(volume(holed_def), 0.75 - corner_area(0.2, 4), 1e-9);
}

}  // namespace
