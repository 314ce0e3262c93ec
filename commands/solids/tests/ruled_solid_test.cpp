// The ruled solid between two profiles: face tags by crease groups, smooth
// vertical edges, profiles given either way round, twisted side quads
// split by tagged diagonals, and a degenerate pair refused with nothing
// left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/solids/point_data.h"
#include "commands/solids/ruled_solid.h"
#include "kernel/messages/output.h"
#include "modeller/brep_check.h"
#include "modeller/brep_store_walk.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

struct Built {
    int ok = 0;
    std::vector<int> face_tags;  // sorted
    int smooth_edges = 0;
    BrepCounts counts;
    bool valid = false;
};

class RuledSolidTest : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-ruled-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        advops_shared() = AdvopsShared{};
    }

    // The solid of bottom and top with the flags, inspected and released.
    Built build(const std::vector<Point3> &bottom, const std::vector<Point3> &top, std::string flags) {
        AdvopsShared &sh = advops_shared();
        sh.bottom = bottom;
        sh.top = top;
        sh.tolerance = 1e-7;
        Built b;
        int32_t id = 0;
        const std::string name = dir_ + "/ruled.ufo,";
        b.ok = doextr(name.c_str(), &id, int(bottom.size()), &flags);
        if (!b.ok) {
            EXPECT_EQ(id, 0);
            return b;
        }
        UfoInstance *inst = nullptr;
        EXPECT_TRUE(ufo_find_instance(id, &inst));
        if (inst) {
            brep_for_each_live<BrepFace>(inst->def, [&](const BrepFace &f) { b.face_tags.push_back(f.tag); });
            brep_for_each_live<BrepEdge>(inst->def, [&](const BrepEdge &e) { b.smooth_edges += e.tag == 1; });
            std::string report;
            b.valid = brep_check(inst->def, &b.counts, &report) == 1;
            EXPECT_TRUE(b.valid) << report;
        }
        std::sort(b.face_tags.begin(), b.face_tags.end());
        EXPECT_TRUE(std::filesystem::exists(dir_ + "/ruled.ufo"));
        ufo_kill(id);
        return b;
    }

    static std::vector<Point3> polygon(int n, double radius, double z, double turn = 0.0, bool clockwise = false) {
        std::vector<Point3> p;
        for (int k = 0; k < n; ++k) {
            const double a = (clockwise ? -1 : 1) * 2 * M_PI * k / n + turn;
            p.push_back({{radius * std::cos(a), radius * std::sin(a), z}});
        }
        return p;
    }

    std::string dir_;
};

TEST_F(RuledSolidTest, APrismTagsEverySideFaceApartAndHasNoSmoothEdges) {
    for (bool clockwise : {false, true}) {
        const Built b = build(polygon(4, 1, 0, 0, clockwise), polygon(4, 1, 2, 0, clockwise), "1111");
        ASSERT_EQ(b.ok, 1);
        EXPECT_EQ(b.face_tags, (std::vector<int>{1, 2, 3, 4, 5, 6})) << clockwise;
        EXPECT_EQ(b.smooth_edges, 0);
        EXPECT_EQ(b.counts.faces, 6);
        EXPECT_EQ(b.counts.edges, 12);
        EXPECT_EQ(b.counts.vertices, 8);
        EXPECT_EQ(b.counts.shells, 1);
    }
}

TEST_F(RuledSolidTest, ASmoothCylinderSharesOneSideTag) {
    const Built b = build(polygon(8, 1, 0), polygon(8, 1, 3), "00000000");
    ASSERT_EQ(b.ok, 1);
    // Seven facets share tag 1, the closing one gets 2, top 3 and bottom 4.
    EXPECT_EQ(b.face_tags, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2, 3, 4}));
    EXPECT_EQ(b.smooth_edges, 8);
    // A crease at point 4 starts a second group, which the closing face
    // joins (its last point is smooth and point 1 a crease); the top and
    // bottom follow the last group.
    const Built c = build(polygon(6, 1, 0), polygon(6, 1, 3), "100100");
    ASSERT_EQ(c.ok, 1);
    EXPECT_EQ(c.smooth_edges, 4);
    EXPECT_EQ(c.face_tags, (std::vector<int>{1, 1, 1, 2, 2, 2, 4, 5}));
}

TEST_F(RuledSolidTest, TwistedSideQuadsAreSplitByTaggedDiagonals) {
    const Built b = build(polygon(4, 1, 0), polygon(4, 1, 2, 0.3), "1111");
    ASSERT_EQ(b.ok, 1);
    EXPECT_EQ(b.counts.faces, 10);
    EXPECT_EQ(b.counts.edges, 16);
    EXPECT_EQ(b.smooth_edges, 4);
}

TEST_F(RuledSolidTest, APairThatMeetsOnBothProfilesIsRefused) {
    std::vector<Point3> bottom = polygon(4, 1, 0), top = polygon(4, 1, 2);
    bottom[2] = bottom[1];
    top[2] = top[1];
    OutputCapture out;
    const Built b = build(bottom, top, "1111");
    EXPECT_EQ(b.ok, 0);
    EXPECT_NE(out.text().find("ADVOPS : error doextr "), std::string::npos) << out.text();
    EXPECT_EQ(advops_shared().error, 1);
    int live = 0;
    for (UfoInstance *i = ufo_state.ufo_instance_list; i; i = i->next) ++live;
    EXPECT_EQ(live, 0);
}

}  // namespace
