// Tests of the blend and fillet fronts against a stand-in blend engine
// filled into the hook table: radii reach the engine in local units with a
// uniform scale, an unequal scale is taken off the definition while the
// engine runs and put back on every path (also when the engine fails or
// refuses a selection), the self-intersection check of the result, and the
// "(E) " line while no engine is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/brep_passes.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

UfoInstance *instance(int32_t id) {
    UfoInstance *inst = nullptr;
    ufo_find_instance(id, &inst);
    return inst;
}

// What the stand-in engine saw and does.
struct Engine {
    double radius1 = 0, radius2 = 0;
    double box_max[3] = {0, 0, 0};  // the definition's box while it ran
    int succeed = 1;
    double grow = 0;  // offsets the solid, as a blend gone wrong would
    int32_t undo_flag = -1;
};
Engine engine;

void seen_box() {
    const double *hi = brep_point(uptr_a, uptr_a->box_max);
    vec_copy3(hi, engine.box_max);
}

int fake_blend_loop(int32_t, int32_t, double radius, int32_t *shell) {
    engine.radius1 = radius;
    seen_box();
    if (engine.grow != 0 && !brep_offset_vertices(uptr_a, engine.grow)) return 0;
    *shell = uptr_a->first_shell;
    return engine.succeed;
}

int fake_fillet_edge(int32_t, int32_t, int32_t, double r1, double r2, int32_t *shell) {
    engine.radius1 = r1;
    engine.radius2 = r2;
    seen_box();
    *shell = uptr_a->first_shell;
    return engine.succeed;
}

int fake_select(int32_t, int32_t, int32_t, int32_t, int32_t *result, int32_t *err) {
    seen_box();
    *result = engine.succeed ? 7 : 0;
    *err = engine.succeed ? 0 : 1;
    return engine.succeed;
}

int fake_undo(int32_t flag, int32_t *result) {
    engine.undo_flag = flag;
    *result = 1;
    return 1;
}

// The points of every vertex of a definition, in record order.
std::vector<double> vertex_points(const SolidDefinition *def) {
    std::vector<double> out;
    brep_for_each_live<BrepVertex>(const_cast<SolidDefinition *>(def), [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        out.insert(out.end(), p, p + 3);
    });
    return out;
}

// A unit box copied with the scale (sx, sy, sz).
int32_t scaled_box(double sx, double sy, double sz) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    const int32_t box = make_box(lo, hi);
    const double t[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1};
    const double t_inv[16] = {1 / sx, 0, 0, 0, 0, 1 / sy, 0, 0, 0, 0, 1 / sz, 0, 0, 0, 0, 1};
    const double n[9] = {1 / sx, 0, 0, 0, 1 / sy, 0, 0, 0, 1 / sz}, n_inv[9] = {sx, 0, 0, 0, sy, 0, 0, 0, sz};
    int32_t id = 0;
    EXPECT_EQ(ufo_copy_transform(box, t, n, t_inv, n_inv, &id), 1);
    return id;
}

class BlendFrontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = Engine();
        blend_engine_hooks() = BlendEngineHooks{fake_select, fake_undo, fake_blend_loop, fake_fillet_edge};
    }
    void TearDown() override {
        blend_engine_hooks() = BlendEngineHooks();
        ufo_reset_instances();
    }
    bool said(const char *text) { return capture.text().find(text) != std::string::npos; }
    OutputCapture capture;
};

TEST_F(BlendFrontsTest, WithoutTheEngineEachFrontFailsVisibly) {
    blend_engine_hooks() = BlendEngineHooks();
    const int32_t id = scaled_box(1, 1, 1);
    const double pick[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t result = 0, err = 0;
    EXPECT_EQ(ufo_blend_edges(id, 2, 4, 0, 0.1), 0);
    EXPECT_EQ(ufo_fillet_edge(id, 1, 0, 4, 0, 0.1, 0.1), 0);
    EXPECT_EQ(ufo_blend_pick(id, 1, 2, 1, 0, pick, 0, &result, &err), 0);
    EXPECT_EQ(err, 1);
    for (const char *service : {"blend_loop", "fillet_edge", "blend_select_segment"})
        EXPECT_TRUE(said((std::string("(E) the blend engine is not available: ") + service).c_str()))
            << capture.text();
}

TEST_F(BlendFrontsTest, RadiiZeroByTheToleranceAreRefused) {
    const int32_t id = scaled_box(10, 10, 10);  // tolerance 1e-6
    EXPECT_EQ(ufo_blend_edges(id, 2, 4, 0, 1e-12), 0);
    EXPECT_TRUE(said("Error - invalid blend radius"));
    EXPECT_EQ(ufo_fillet_edge(id, 1, 0, 4, 0, 1.0, 1e-12), 0);
    EXPECT_TRUE(said("Error - invalid fillet radius"));
    EXPECT_EQ(engine.radius1, 0.0);
}

// Radii go to the engine divided by the uniform scale; an unequal scale is
// applied to the definition during the engine's run and taken off again,
// whether the engine succeeds or fails.
TEST_F(BlendFrontsTest, TheEngineWorksWithAUniformScale) {
    struct Case {
        double scale[3];
        int succeed;
        double radius, engine_radius;
        double box_max[3];  // the local box the engine sees
    } cases[] = {
        {{2, 2, 2}, 1, 4, 2, {1, 1, 1}},
        {{1, 2, 2}, 1, 4, 4, {1, 2, 2}},
        {{3, 3, 1}, 1, 6, 6, {3, 3, 1}},
        {{1, 2, 2}, 0, 4, 4, {1, 2, 2}},
    };
    for (const Case &c : cases) {
        for (bool fillet : {false, true}) {
            engine.succeed = c.succeed;
            const int32_t id = scaled_box(c.scale[0], c.scale[1], c.scale[2]);
            const std::vector<double> before = vertex_points(instance(id)->def);
            const int done = fillet ? ufo_fillet_edge(id, 1, 0, 4, 0, c.radius, c.radius)
                                    : ufo_blend_edges(id, 2, 4, 0, c.radius);
            EXPECT_EQ(done, c.succeed) << c.scale[1] << capture.text();
            EXPECT_NEAR(engine.radius1, c.engine_radius, 1e-12) << c.scale[1];
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(engine.box_max[i], c.box_max[i], 1e-12) << c.scale[1];
            const std::vector<double> after = vertex_points(instance(id)->def);
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-12) << c.scale[1];
            ufo_reset_instances();
        }
    }
}

TEST_F(BlendFrontsTest, ARefusedSelectionLeavesTheSolidAsItWas) {
    const int32_t id = scaled_box(1, 2, 4);
    const std::vector<double> before = vertex_points(instance(id)->def);
    const double pick[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t result = -1, err = -1;
    engine.succeed = 0;
    EXPECT_EQ(ufo_blend_pick(id, 1, 2, 1, 0, pick, 0, &result, &err), 0);
    EXPECT_EQ(err, 1);
    EXPECT_NEAR(engine.box_max[2], 4.0, 1e-12);  // stretched while the engine looked
    EXPECT_EQ(vertex_points(instance(id)->def), before);
    engine.succeed = 1;
    EXPECT_EQ(ufo_blend_pick(id, 1, 2, 1, 0, pick, 0, &result, &err), 1);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(err, 0);
    // Undo and clear reach the engine's undo with flags 0 and 1.
    EXPECT_EQ(ufo_blend_pick(id, 0, 0, -1, 0, pick, 0, &result, &err), 1);
    EXPECT_EQ(engine.undo_flag, 0);
    EXPECT_EQ(ufo_blend_pick(id, 0, 0, 0, 0, pick, 0, &result, &err), 1);
    EXPECT_EQ(engine.undo_flag, 1);
    EXPECT_EQ(ufo_blend_pick(999, 0, 0, 0, 0, pick, 0, &result, &err), 0);
    EXPECT_EQ(err, 1);
}

// Two boxes one unit apart in one definition (a union of disjoint boxes);
// an engine that grows the solid by 0.6 makes the shells overlap, which
// the check reports; without growth the check passes.
TEST_F(BlendFrontsTest, TheCheckFindsASelfIntersectingResult) {
    for (double grow : {0.0, 0.6}) {
        const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1}, b_lo[3] = {2, 0, 0}, b_hi[3] = {3, 1, 1};
        int32_t pair = 0;
        ASSERT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &pair), 1);
        engine.grow = grow;
        capture.clear();
        EXPECT_EQ(ufo_blend_edges(pair, 2, 4, 1, 0.1), grow == 0.0 ? 1 : 0) << grow << capture.text();
        EXPECT_EQ(said("Error - blending will cause self-intersection"), grow != 0.0) << capture.text();
        ufo_reset_instances();
    }
}

}  // namespace
