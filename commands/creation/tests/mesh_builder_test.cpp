// The mesh-to-solid builder: closed and open meshes become valid closed
// solids with outward faces and the volume they enclose; bad meshes are
// refused with no solid left behind; the stacks refuse entries outside
// their room.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/creation/mesh/mesh_builder.h"
#include "commands/creation/mesh/mesh_internal.h"
#include "kernel/messages/output.h"
#include "modeller/brep_check.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/ufo_instances.h"

namespace {

using Tri = std::array<double, 9>;
using Links = std::array<int32_t, 3>;

// The neighbour of every side: the triangle holding the same two corners
// the other way round (0 when none).
std::vector<Links> link(const std::vector<Tri> &tris) {
    std::vector<Links> out(tris.size(), Links{0, 0, 0});
    auto same = [](const double *p, const double *q) {
        return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
    };
    for (size_t t = 0; t < tris.size(); ++t)
        for (int k = 0; k < 3; ++k)
            for (size_t u = 0; u < tris.size(); ++u)
                for (int j = 0; j < 3 && u != t; ++j)
                    if (same(&tris[t][3 * k], &tris[u][3 * ((j + 1) % 3)]) &&
                        same(&tris[t][3 * ((k + 1) % 3)], &tris[u][3 * j]))
                        out[t][size_t(k)] = int32_t(u + 1);
    return out;
}

// Two triangles over the quad a, b, c, d (counter-clockwise from outside).
void quad(std::vector<Tri> &out, const double *a, const double *b, const double *c, const double *d) {
    out.push_back({a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]});
    out.push_back({a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2]});
}

std::vector<Tri> cube() {
    const double p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::vector<Tri> t;
    quad(t, p[0], p[3], p[2], p[1]);  // bottom, seen from below
    quad(t, p[4], p[5], p[6], p[7]);  // top
    quad(t, p[0], p[1], p[5], p[4]);
    quad(t, p[1], p[2], p[6], p[5]);
    quad(t, p[2], p[3], p[7], p[6]);
    quad(t, p[3], p[0], p[4], p[7]);
    return t;
}

// A flat square from lo to hi at height z, as two triangles.
std::vector<Tri> square(double lo, double hi, double z) {
    const double a[3] = {lo, lo, z}, b[3] = {hi, lo, z}, c[3] = {hi, hi, z}, d[3] = {lo, hi, z};
    std::vector<Tri> t;
    quad(t, a, b, c, d);
    return t;
}

// The square 0..3 at height 1 with the square hole 1..2: eight triangles.
std::vector<Tri> frame() {
    const double o[4][3] = {{0, 0, 1}, {3, 0, 1}, {3, 3, 1}, {0, 3, 1}};
    const double i[4][3] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}};
    std::vector<Tri> t;
    for (int k = 0; k < 4; ++k) quad(t, o[k], o[(k + 1) % 4], i[(k + 1) % 4], i[k]);
    return t;
}

// A pyramid roof over the square 0..2: apex (1, 1, 2), corners at height 1.
std::vector<Tri> roof() {
    const double c[4][3] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, apex[3] = {1, 1, 2};
    std::vector<Tri> t;
    for (int k = 0; k < 4; ++k) {
        const double *a = c[k], *b = c[(k + 1) % 4];
        t.push_back({a[0], a[1], a[2], b[0], b[1], b[2], apex[0], apex[1], apex[2]});
    }
    return t;
}

int live_instances() {
    int n = 0;
    for (UfoInstance *i = ufo_state.ufo_instance_list; i; i = i->next) ++n;
    return n;
}

struct Built {
    int status = 1, id = 0;
    std::string messages;
};

Built run_mesh(const std::vector<Tri> &tris, const std::vector<Links> &links, double base, int count = -1) {
    Built out;
    OutputCapture capture;
    const int n = int(tris.size()), tsize = 72, lsize = 12;
    int s1 = 0, s2 = 0, st = 0;
    mesh_alloc_stack(&tsize, &n, &s1, &st);
    EXPECT_EQ(st, 0);
    mesh_alloc_stack(&lsize, &n, &s2, &st);
    EXPECT_EQ(st, 0);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(mesh_put_entry(&s1, &i, tris[size_t(i - 1)].data()), 1);
        EXPECT_EQ(mesh_put_entry(&s2, &i, links[size_t(i - 1)].data()), 1);
    }
    const double reference[3] = {0, 0, 0}, tol = 1e-6;
    const int c = count < 0 ? n : count;
    mkmesh(&c, &s1, &s2, reference, &tol, &base, &out.id, &out.status);
    mesh_free_stack(&s1);
    mesh_free_stack(&s2);
    out.messages = capture.text();
    return out;
}

// The enclosed volume (faces fanned from each loop's first corner; rings
// run the other way and subtract) and whether every face's loop runs
// counter-clockwise about its stored normal.
double volume_and_orientation(const SolidDefinition *def, bool *outward) {
    double v = 0.0;
    *outward = true;
    brep_for_each_live<BrepLoop>(def, [&](const BrepLoop &l) {
        const std::vector<int32_t> c = mesh_loop_cycle(def, l.id);
        std::vector<const double *> p;
        for (int32_t id : c) p.push_back(brep_vertex_point(def, brep_find_vertex(def, id)));
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            const double *a = p[0], *b = p[i], *d = p[i + 1];
            v += (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                  a[2] * (b[0] * d[1] - b[1] * d[0])) / 6.0;
        }
        const BrepFace *f = brep_find_face(def, l.face);
        double n[3];
        if (f->first_loop == l.id) {
            const double *stored = brep_point(def, f->normal);
            if (!stored || !mesh_loop_normal(def, l.id, n) || n[0] * stored[0] + n[1] * stored[1] + n[2] * stored[2] < 0.999)
                *outward = false;
        }
    });
    return v;
}

class MeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { ufo_reset_instances(); }
    void TearDown() override { ufo_reset_instances(); }
};

TEST_F(MeshBuilderTest, MeshesBecomeValidClosedSolidsWithTheirVolume) {
    struct Case {
        const char *name;
        std::vector<Tri> tris;
        double base, volume;
        int shells, faces, edges, vertices, rings;
    };
    std::vector<Tri> apart = square(0, 1, 1), second = square(3, 4, 2);
    apart.insert(apart.end(), second.begin(), second.end());
    std::vector<Tri> corner = square(0, 10, 1), beyond = square(10, 20, 1);
    corner.insert(corner.end(), beyond.begin(), beyond.end());
    std::vector<Tri> small = square(0, 1, 1), small_beyond = square(1, 2, 1);
    small.insert(small.end(), small_beyond.begin(), small_beyond.end());
    const Case cases[] = {
        // Six faces once the coplanar triangles are merged.
        {"closed cube", cube(), -5.0, 1.0, 1, 6, 12, 8, 0},
        {"one triangle", {{0, 0, 1, 2, 0, 1, 0, 2, 1}}, 0.0, 2.0, 1, 5, 9, 6, 0},
        {"square of two triangles", square(0, 2, 1), -1.0, 8.0, 1, 6, 12, 8, 0},
        // The hole runs through: its border is a ring of the top and of the base.
        {"square with a hole", frame(), 0.0, 8.0, 1, 10, 24, 16, 2},
        {"pyramid roof", roof(), 0.0, 4.0 + 4.0 / 3.0, 1, 9, 16, 9, 0},
        // Surfaces sharing no vertex: two shells of one solid.
        {"two squares apart", apart, 0.0, 1.0 + 2.0, 2, 12, 24, 16, 0},
        // Squares meeting only at (10, 10): the corner of the second moves
        // one unit towards (20, 15) and a strip of four triangles joins the
        // two, so one top face with a ten-sided border (walls under each
        // side) and the strip's area added to the two squares'.
        {"two squares touching at a corner", corner, 0.0, 200.0 + 0.83720552839139, 1, 12, 30, 20, 0},
        // Unit squares: a whole unit's step would leave the triangle, so
        // the step shrinks to a quarter of the corner's distance from the
        // line joining the two far corners.
        {"two unit squares touching at a corner", small, 0.0, 2.0 + 0.02123776427572, 1, 12, 30, 20, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Built b = run_mesh(c.tris, link(c.tris), c.base);
        ASSERT_EQ(b.status, 0) << b.messages;
        UfoInstance *inst = nullptr;
        ASSERT_TRUE(ufo_find_instance(b.id, &inst));
        BrepCounts n;
        std::string report;
        EXPECT_EQ(brep_check(inst->def, &n, &report), 1) << report;
        EXPECT_EQ(n.shells, c.shells);
        EXPECT_EQ(n.faces, c.faces);
        EXPECT_EQ(n.edges, c.edges);
        EXPECT_EQ(n.vertices, c.vertices);
        EXPECT_EQ(n.rings, c.rings);
        bool outward = false;
        EXPECT_NEAR(volume_and_orientation(inst->def, &outward), c.volume, 1e-9);
        EXPECT_TRUE(outward);
    }
}

TEST_F(MeshBuilderTest, BadMeshesAreRefusedAndLeaveNoSolid) {
    const std::vector<Tri> two = square(0, 1, 1);
    std::vector<Links> past = link(two), one_sided = link(two), negative = link(two);
    past[0][2] = 3;       // one past the two triangles
    one_sided[1][0] = 0;  // triangle 1 names 2, which does not name it back
    negative[1][1] = -1;
    struct Case {
        const char *name;
        std::vector<Links> links;
        double base;
        int count;
        const char *message;
    };
    const Case cases[] = {
        {"neighbour past the count", past, 0.0, -1, "(E) mesh triangle 1 names neighbour 3"},
        {"negative neighbour", negative, 0.0, -1, "(E) mesh triangle 2 names neighbour -1"},
        {"neighbour not naming back", one_sided, 0.0, -1, "ERROR in MAKE_TRIANG x ADJACENCIES"},
        {"no triangles", link(two), 0.0, 0, "Error - Invalid parameters for mkmesh"},
        {"more triangles than the stacks hold", link(two), 0.0, 5, "Error - Invalid parameters for mkmesh"},
        {"base above the surface", link(two), 2.0, -1, "(E) the base level 2 is not below the border of the mesh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Built b = run_mesh(two, c.links, c.base, c.count);
        EXPECT_EQ(b.status, 1);
        EXPECT_EQ(b.id, 0);
        EXPECT_NE(b.messages.find(c.message), std::string::npos) << b.messages;
        EXPECT_EQ(live_instances(), 0);
    }
}

TEST_F(MeshBuilderTest, StacksRefuseEntriesOutsideTheirRoom) {
    OutputCapture capture;
    const int size = 12, count = 2, bad_count = 0;
    int id = 0, status = 0;
    mesh_alloc_stack(&size, &bad_count, &id, &status);
    EXPECT_EQ(status, 1);
    mesh_alloc_stack(&size, &count, &id, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(id, kMeshNeighbourStack);
    EXPECT_EQ(mesh_stack_room(id), 4);  // room for twice the count
    const Links in{7, 8, 9};
    Links out{0, 0, 0};
    for (int number : {0, 5, -1}) {
        EXPECT_EQ(mesh_put_entry(&id, &number, in.data()), 0) << number;
        EXPECT_EQ(mesh_get_entry(&id, &number, out.data()), 0) << number;
    }
    const int last = 4;
    EXPECT_EQ(mesh_put_entry(&id, &last, in.data()), 1);
    EXPECT_EQ(mesh_get_entry(&id, &last, out.data()), 1);
    EXPECT_EQ(out, in);
    mesh_free_stack(&id);
    EXPECT_EQ(mesh_get_entry(&id, &last, out.data()), 0);
    EXPECT_NE(capture.text().find("(E) mesh stack 2 has no entry 5 (1..4)"), std::string::npos);
}

}  // namespace
