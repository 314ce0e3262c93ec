// The modeller's booleans beside Open CASCADE's on the same facets: the
// fixed configurations and a sample of the random pairs and chains (the
// benchmark runs all of them). Where Open CASCADE gives one valid solid
// the modeller must give one valid solid of the same volume and area;
// where both see a non-manifold result the modeller's refusal stands.
#include <gtest/gtest.h>

#include "bench/differential/boolean_differential.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

class BooleanDifferential : public ::testing::Test {
protected:
    void TearDown() override {
        ufo_reset_instances();
        modeller_tol = saved_tol_;
    }
    double saved_tol_ = modeller_tol;
};

// The copy into Open CASCADE is what every comparison stands on: a box, a
// cylinder, a solid with a through-pocket and two pieces with a cavity in
// either copy to valid solids of the modeller's volume and area.
TEST_F(BooleanDifferential, OperandsCopyToTheSameSolid) {
    auto two_pieces_with_a_cavity = [](double at) {
        const int32_t pieces = diff_combine(0, diff_box({0, 0, 0}, {4, 4, 4}), diff_box({10, 0, 0}, {14, 4, 4}));
        return diff_combine(1, pieces, diff_box({at + 1, 1, 1}, {at + 3, 3, 3}));
    };
    const int32_t ids[] = {diff_box({0, 0, 0}, {3, 2, 1}), diff_cylinder({0, 0, 0}, {0, 0, 4}, 1.5, 12),
                           diff_combine(1, diff_box({0, 0, 0}, {10, 10, 2}), diff_box({3, 3, -1}, {7, 7, 3})),
                           two_pieces_with_a_cavity(0), two_pieces_with_a_cavity(10)};
    for (int32_t id : ids) {
        ASSERT_NE(id, 0);
        const Measured v = diff_measure(id), o = diff_measure_copy(id);
        EXPECT_TRUE(v.valid) << v.message;
        EXPECT_TRUE(o.valid) << id;
        EXPECT_EQ(o.kind, v.kind) << id;
        EXPECT_NEAR(v.volume, o.volume, 1e-9 * o.volume) << id;
        EXPECT_NEAR(v.area, o.area, 1e-9 * o.area) << id;
    }
    EXPECT_NEAR(diff_measure(ids[0]).volume, 6.0, 1e-12);
    EXPECT_NEAR(diff_measure(ids[2]).volume, 200.0 - 32.0, 1e-9);
    for (int32_t id : {ids[3], ids[4]}) EXPECT_NEAR(diff_measure(id).volume, 128.0 - 8.0, 1e-9);
}

// The clipped reference that convex cases are judged by: two boxes
// meeting in general position (whose parts are counted by hand) and
// crossing 16-facet cylinders of radii a millionth apart, whose
// intersection volume was computed apart in 40-digit arithmetic.
TEST_F(BooleanDifferential, ClippedReferenceOfConvexPairs) {
    const struct {
        int op;
        double volume, area;
    } boxes[] = {{0, 9.0, 28.0}, {1, 7.0, 28.0}, {2, 1.0, 6.0}};
    for (const auto &c : boxes) {
        const ClippedReference r =
            diff_clipped_reference(c.op, diff_box({0, 0, 0}, {2, 2, 2}), diff_box({1, 0.5, 0.5}, {3, 1.5, 1.5}));
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.volume, c.volume, 1e-12) << c.op;
        EXPECT_NEAR(r.area, c.area, 1e-12) << c.op;
        ufo_reset_instances();
    }
    const ClippedReference r = diff_clipped_reference(2, diff_cylinder({-3, 0, 0}, {3, 0, 0}, 1.0, 16),
                                                      diff_cylinder({0, -3, 0}, {0, 3, 0}, 1.0 + 1e-6, 16));
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.volume, 5.13035311554219, 1e-12);
    // A solid with a pocket is not convex.
    const int32_t pocket = diff_combine(1, diff_box({0, 0, 0}, {10, 10, 2}), diff_box({3, 3, 1}, {7, 7, 3}));
    EXPECT_FALSE(diff_clipped_reference(0, pocket, diff_box({1, 1, 1}, {2, 2, 2})).ok);
}

// Every case agrees with Open CASCADE, except those marked as known faults
// of the modeller, which must still disagree (a mend then shows here, and
// the mark goes).
void expect_cases_agree(const std::vector<DiffCase> &cases) {
    for (const DiffCase &c : cases) {
        const Comparison r = diff_run_case(c);
        if (c.known_fault)
            EXPECT_FALSE(r.agrees) << c.name << " now agrees: drop its known-fault mark";
        else
            EXPECT_TRUE(r.agrees) << c.name << ": " << describe(r);
    }
}

TEST_F(BooleanDifferential, FixedConfigurationsAgree) { expect_cases_agree(diff_fixed_cases()); }

TEST_F(BooleanDifferential, RandomPairsAgree) { expect_cases_agree(diff_random_pairs(7, 60)); }

// Chains of booleans against the running result run to their end and
// agree at every step.
TEST_F(BooleanDifferential, RandomChainsRunToTheEnd) {
    const struct {
        unsigned seed;
        int steps;
    } chains[] = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 50}, {5002, 50}};
    for (const auto &chain : chains) {
        const ChainOutcome out = diff_random_chain(chain.seed, chain.steps);
        EXPECT_EQ(out.steps_run, chain.steps) << "seed " << chain.seed << " stopped at " << out.stopped;
        EXPECT_EQ(out.steps_agreeing, out.steps_run) << "seed " << chain.seed;
        for (const std::string &d : out.disagreements) ADD_FAILURE() << "seed " << chain.seed << " " << d;
    }
}

}  // namespace
