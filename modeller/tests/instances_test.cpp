// Solid instances: ids and counters, lookup by id and assembly number,
// shared and copied definitions, assemblies, placements baked into a
// definition, and the Euler operators by id in world coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_instances.h"

namespace {

class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ufo_reset_instances(); }
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;

    int32_t create() {
        int32_t id = 0, err = 1;
        ufo_create_instance(&id, &err);
        EXPECT_EQ(err, 0);
        return id;
    }
    UfoInstance *find(int32_t id) {
        UfoInstance *i = nullptr;
        return ufo_find_instance(id, &i) ? i : nullptr;
    }
    // Places an instance: rotation by 90 degrees about z, then a move.
    void place(UfoInstance *i, const double move[3]) {
        const double m[16] = {0, -1, 0, move[0], 1, 0, 0, move[1], 0, 0, 1, move[2], 0, 0, 0, 1};
        const double n[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        mat_copy(4, m, i->placement);
        mat4_invert(m, i->inverse_placement);
        mat_copy(3, n, i->normal_matrix);
        mat3_invert(n, i->inverse_normal_matrix);
    }
    // A unit cube through the by-id entries, corners given in world
    // coordinates relative to base.
    void build_cube_by_id(int32_t id, const double base[3]) {
        int32_t err, shell, face, v[8], e[12], f[6], zero = 0, one = 1;
        auto at = [&](double x, double y, double z) {
            return std::array<double, 3>{base[0] + x, base[1] + y, base[2] + z};
        };
        ufo_mvfs(&id, &v[0], at(0, 0, 0).data(), &shell, &face, &err);
        ASSERT_EQ(err, 0);
        int32_t none = 0;
        ufo_mev(id, v[0], one, none, &v[1], at(0, 0, 1).data(), &e[0], zero, &err);
        const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int32_t b = v[0], t = v[1], vert = e[0];
        for (int i = 1; i < 4; ++i) {
            int32_t bn, tn, be, vn, te, side;
            ufo_mev(id, b, zero, vert, &bn, at(xy[i][0], xy[i][1], 0).data(), &be, zero, &err);
            ufo_mev(id, bn, zero, be, &tn, at(xy[i][0], xy[i][1], 1).data(), &vn, zero, &err);
            ufo_mef(id, t, one, vert, tn, zero, vn, &te, zero, &side, &err);
            ASSERT_EQ(err, 0) << capture.text();
            b = bn;
            t = tn;
            vert = vn;
        }
        int32_t ce, cf;
        ufo_mef(id, v[0], one, e[0], b, zero, vert, &ce, zero, &cf, &err);
        ufo_mef(id, v[1], zero, e[0], t, one, vert, &ce, zero, &cf, &err);
        ASSERT_EQ(err, 0) << capture.text();
        (void)f;
    }
};

TEST_F(InstanceTest, IdsCountFromOneHundredAndOneAndLookupsRefuseSmallIds) {
    EXPECT_EQ(create(), 101);
    EXPECT_EQ(create(), 102);
    UfoInstance *sentinel = reinterpret_cast<UfoInstance *>(0x1), *p = sentinel;
    EXPECT_EQ(ufo_find_instance(50, &p), 0);
    EXPECT_EQ(p, sentinel);
    EXPECT_EQ(ufo_find_instance(200, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ufo_state.ufo_instance_list->id, 102);  // newest first
    int32_t zero = 0, err = 1;
    EXPECT_EQ(cokill(&zero, &err), 1);
    EXPECT_EQ(ufo_state.ufo_instance_list, nullptr);
    EXPECT_EQ(create(), 101);
    EXPECT_EQ(ufo_state.ufo_next_temp_id, -101);
    int32_t missing = 150;
    EXPECT_EQ(cokill(&missing, &err), 0);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to find instance of the UFO"), std::string::npos);
}

TEST_F(InstanceTest, DuplicatesShareTheDefinitionUntilTheLastGoes) {
    const int32_t a = create();
    int32_t b = 0;
    ASSERT_EQ(ufo_duplicate(a, &b), 1);
    EXPECT_EQ(b, 102);
    SolidDefinition *def = find(a)->def;
    EXPECT_EQ(find(b)->def, def);
    EXPECT_EQ(def->use_count, 2);
    EXPECT_EQ(ufo_state.ufo_current, find(b));
    ASSERT_EQ(ufo_kill(a), 1);
    EXPECT_EQ(find(b)->def->use_count, 1);
    EXPECT_EQ(ufo_state.ufo_current, find(b));
    ASSERT_EQ(ufo_kill(b), 1);
    EXPECT_EQ(ufo_state.ufo_current, nullptr);
    EXPECT_EQ(ufo_state.ufo_instance_list, nullptr);
}

TEST_F(InstanceTest, AssembliesJoinWithoutCyclesOrStaleLinks) {
    const int32_t a = create(), b = create(), c = create(), d = create();
    int32_t number = 0;
    ASSERT_EQ(ufo_assemble(a, b, &number), 1);
    EXPECT_EQ(number, 105);  // the id the next instance would have had
    EXPECT_EQ(create(), 106);
    UfoInstance *ia = find(a), *ib = find(b), *ic = find(c), *id = find(d);
    EXPECT_EQ(ia->next_member, ib);
    // C joins in front of B, which sits in the middle of nothing yet; then
    // D in front of B, between C... B's earlier neighbour keeps its link.
    ASSERT_EQ(ufo_assemble(c, b, &number), 1);
    EXPECT_EQ(number, 105);
    EXPECT_EQ(ia->next_member, ic);
    EXPECT_EQ(ic->prev_member, ia);
    EXPECT_EQ(ic->next_member, ib);
    // Assembling two members of one chain, or an instance with itself,
    // changes nothing.
    ASSERT_EQ(ufo_assemble(b, a, &number), 1);
    ASSERT_EQ(ufo_assemble(d, d, &number), 1);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(id->next_member, nullptr);
    EXPECT_EQ(ib->next_member, nullptr);
    EXPECT_EQ(ia->prev_member, nullptr);
    // The assembly number finds the newest member.
    EXPECT_EQ(find(105), ic);
    // Releasing the middle member joins its neighbours.
    ASSERT_EQ(ufo_kill(c), 1);
    EXPECT_EQ(ia->next_member, ib);
    EXPECT_EQ(ib->prev_member, ia);
    // Two chains join end to end and take the first chain's number.
    const int32_t e = create(), f = create();
    ASSERT_EQ(ufo_assemble(e, f, &number), 1);
    ASSERT_EQ(ufo_assemble(b, e, &number), 1);
    EXPECT_EQ(number, 105);
    EXPECT_EQ(ib->next_member, find(e));
    EXPECT_EQ(find(f)->assembly, 105);
}

TEST_F(InstanceTest, APlacedInstanceWorksInWorldCoordinates) {
    const int32_t id = create();
    const double move[3] = {10, 0, 0}, base[3] = {10, 5, 0};
    place(find(id), move);
    build_cube_by_id(id, base);
    SolidDefinition *def = find(id)->def;
    const BrepCounts n = expect_valid(def, "cube by id");
    EXPECT_EQ(n.faces, 6);
    // Stored in the definition's frame, reported in the world's.
    const double *local = brep_vertex_point(def, brep_find_vertex(def, 1));
    EXPECT_NEAR(local[0], 5, 1e-12);
    EXPECT_NEAR(local[1], 0, 1e-12);
    int32_t vertex = 8, shell, edge, cls, err;
    double world[3];
    ufo_inq_vertex(&id, &vertex, &shell, world, &edge, &cls, &err);
    ASSERT_EQ(err, 0);
    EXPECT_NEAR(world[0], 10, 1e-12);
    EXPECT_NEAR(world[1], 6, 1e-12);
    EXPECT_NEAR(world[2], 1, 1e-12);
    // A face plane given in the world comes back the same.
    int32_t face = 6, edge12 = 12, vs, ve, nf, pf;
    const double up[3] = {0, 1, 0};
    ufo_set_face_plane(&id, &face, up, &err);
    double n1[3], n2[3];
    ufo_inq_edge_faces(&id, &edge12, &vs, &ve, &nf, &pf, n1, n2, &err);
    ASSERT_EQ(err, 0);
    const double *got = nf == 6 ? n1 : n2;
    EXPECT_NEAR(got[1], 1, 1e-12);
    // A transformed copy moves by T in the world and owns its definition.
    const double t[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, 1};
    const double t_inv[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -3, 0, 0, 0, 1};
    const double ident[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t copy = 0;
    ASSERT_EQ(ufo_copy_transform(id, t, ident, t_inv, ident, &copy), 1);
    EXPECT_NE(find(copy)->def, def);
    ufo_inq_vertex(&copy, &vertex, &shell, world, &edge, &cls, &err);
    EXPECT_NEAR(world[2], 4, 1e-12);
    expect_valid(find(copy)->def, "copy");
}

TEST_F(InstanceTest, ByIdEntriesReportMissingAndFreedRecords) {
    const int32_t id = create();
    const double base[3] = {0, 0, 0};
    build_cube_by_id(id, base);
    int32_t err = 0, v = 4, e = 3, missing_instance = 999, e99 = 99, f1 = 1;
    capture.clear();
    ufo_kev(missing_instance, v, e, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to find the instance"), std::string::npos);
    ufo_kejv(&id, &e99, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to find the edge record"), std::string::npos);
    // Split an edge, kill the split again, then use the freed ids.
    int32_t nv, ne, edge = 1;
    const double mid[3] = {0, 0, 0.5};
    ufo_semv(id, edge, &nv, mid, &ne, &err);
    ASSERT_EQ(err, 0);
    ufo_kejv(&id, &edge, &err);
    ASSERT_EQ(err, 0) << capture.text();
    expect_valid(find(id)->def, "semv then kejv");
    capture.clear();
    ufo_kejv(&id, &edge, &err);
    EXPECT_EQ(err, 1);
    ufo_kev(id, nv, ne, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to find the"), std::string::npos);
    ufo_kfmrg(&id, &f1, &f1, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to kill face make ring genus"), std::string::npos);
    expect_valid(find(id)->def, "after refusals");
    int32_t tag = 4, face = 3;
    ufo_set_face_tag(id, face, tag, &err);
    tag = 2;
    ufo_set_face_tag(id, f1, tag, &err);
    EXPECT_EQ(find(id)->def->highest_face_tag, 4);
}

TEST_F(InstanceTest, BakingAMirrorReversesEveryLoopAndASingularMatrixIsRefused) {
    SolidDefinition *def = solid_definition_new();
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube));
    double m[16];
    const double n[3] = {1, 0, 0}, p[3] = {0, 0, 0};
    mirror_matrix(n, p, m);
    const double nm[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    const auto before = loop_points(def, brep_find_loop(def, cube.top->first_loop));
    ASSERT_EQ(ufo_apply_matrix(def, m, nm), 1);
    expect_valid(def, "mirrored");
    const auto after = loop_points(def, brep_find_loop(def, cube.top->first_loop));
    // The points are mirrored and the walk reversed, so the top loop still
    // runs counter-clockwise seen from above (mirrored points alone would
    // run clockwise).
    ASSERT_EQ(after.size(), before.size());
    const double up[3] = {0, 0, 1};
    int cw_before, cw_after;
    polygon_is_clockwise(reinterpret_cast<const double(*)[3]>(before.data()), up, 4, &cw_before);
    polygon_is_clockwise(reinterpret_cast<const double(*)[3]>(after.data()), up, 4, &cw_after);
    EXPECT_EQ(cw_before, 0);
    EXPECT_EQ(cw_after, 0);
    for (const auto &q : after) EXPECT_TRUE(q[0] == 0.0 || q[0] == -1.0) << q[0];
    EXPECT_EQ(brep_point(def, def->box_min)[0], -1.0);
    const double zero[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(ufo_apply_matrix(def, m, zero), 0);
    EXPECT_NE(capture.text().find("Error - invalid instancing matrix"), std::string::npos);
    // A copy keeps every id and passes the same checks.
    SolidDefinition *copy = nullptr;
    ASSERT_EQ(solid_definition_copy(def, &copy), 1);
    EXPECT_EQ(copy->use_count, 0);
    expect_valid(copy, "copy");
    EXPECT_EQ(brep_find_face(copy, 6)->first_loop, cube.top->first_loop);
    solid_definition_free(copy);
    solid_definition_free(def);
}

}  // namespace
