// The modeller's booleans beside Open CASCADE's on the same facets: the
// fixed configurations and a sample of the random pairs and chains (the
// benchmark runs all of them). Where Open CASCADE gives one valid solid
// the modeller must give one valid solid of the same volume and area;
// where both see a non-manifold result the modeller's refusal stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/differential/boolean_chains.h"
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

namespace {

// The seven-sided prism less a box under part of it, united with a second
// box that stands flush with the notch the first one left.
Chain prism_notch_chain() {
    Chain c{"prism less a box, with a box beside the notch", {}, 0.0};
    c.operands.push_back({0,
                          {{0.6938, 3.8005, 0}, {0.6539, 2.2824, 0}, {1.8159, 1.3047, 0}, {3.3048, 1.6036, 0},
                           {3.9994, 2.9540, 0}, {3.3767, 4.3390, 0}, {1.9056, 4.7158, 0}},
                          0.5, 2.0});
    c.operands.push_back(chain_box(1, {1, 3, 0}, {1.5, 3.5, 1}));
    c.operands.push_back(chain_box(0, {1.5, 3, 0}, {2, 3.5, 3.5}));
    return c;
}

// Chains written as data: boxes on a 0.5 grid in a cube of 3 (so that
// faces often meet in a plane and edges on faces), each step's volume also
// counted by voxels, and boxes with seven-sided prisms over 20 steps.
// Every step must agree with Open CASCADE (and the count) and every chain
// run to its end, except the chains marked as known faults, which must
// still disagree somewhere (a mend then shows here, and the mark goes).
TEST_F(BooleanDifferential, ChainsOfGridBoxesAndPrismsAgree) {
    struct Row {
        Chain chain;
        bool known_fault;
    };
    std::vector<Row> rows;
    // Prism seed 46 ends with a box lying flush inside a box that is one
    // shell of the running result beside another: it was added as a
    // separate solid.
    const std::vector<unsigned> grid_faults = {}, prism_faults = {};
    auto faulty = [](const std::vector<unsigned> &list, unsigned seed) {
        return std::find(list.begin(), list.end(), seed) != list.end();
    };
    for (unsigned seed = 1; seed <= 120; ++seed) rows.push_back({diff_grid_chain(seed, 8, 0.5, 6), faulty(grid_faults, seed)});
    // Nine boxes whose fourth is united flush with three faces of an
    // earlier union: the bottom face that union merged from two kept the
    // box of one, so the fourth box's faces were never paired with it and
    // the box was taken as inside (a volume 0.25 short, reported as
    // success).
    rows.push_back({diff_grid_chain(283, 8, 0.5, 6), false});
    // A box taken away that touches the running result only along an
    // edge: the face x = 2 of the result pinches at a vertex where the
    // cutting line runs on along two collinear edges with the face
    // changing sides; the sweep read only the corner of the face the line
    // came in by and called the way out inconsistent.
    rows.push_back({diff_grid_chain(255, 8, 0.5, 6), false});
    // Grid chain 105 ends with a box united with two boxes that touch at
    // a point on its edge: two intersection loops pass through that
    // point, and the second loop's null edge was made at the vertex the
    // first one's had left, away from the edge the loop came in along
    // ("intersection edge does not correspond"). The same in three boxes.
    rows.push_back({Chain{"two boxes touching at a point, united with a box along both",
                          {chain_box(0, {0, 2, 2.5}, {0.5, 2.5, 3}), chain_box(0, {0.5, 2.5, 2}, {2, 3, 2.5}),
                           chain_box(0, {0.5, 1.5, 2}, {1, 2.5, 3})},
                          0.5},
                    false});
    for (unsigned seed = 1; seed <= 50; ++seed) rows.push_back({diff_prism_chain(seed, 20), faulty(prism_faults, seed)});
    // Sixteen steps in, Open CASCADE's union of the running result (74.39)
    // and a prism came out as 45.38, smaller than the result it was given;
    // the modeller's 105.773 was reported as a wrong solid until the step
    // was judged by a count of points (105.79 within its error).
    rows.push_back({diff_prism_chain(107, 20), false});
    // Each stopped on "failed to find next intersection": a face of the
    // running result whose first loop was a sliver beside its outline,
    // not the outline, was passed over when that loop missed the cutting
    // plane, so the intersection ran into its edge and found no way on.
    for (unsigned seed : {143u, 251u, 276u}) rows.push_back({diff_prism_chain(seed, 20), false});
    // The same face order, fourteen steps in: with a hole as the first
    // loop the outline was taken for a hole clear of the other face and
    // passed over, and the sweep along the hole's edge found the line
    // inside where it had never entered ("intersection intervals
    // inconsistent").
    rows.push_back({diff_prism_chain(65, 20), false});
    // The pocket the first box leaves was handed whole to the piece of
    // the prism inside the second box (13.0704 for 12.9454).
    rows.push_back({prism_notch_chain(), false});
    // A box taken out of two united prisms leaves a thin three-sided post
    // hanging from the pocket's ceiling; a prism united across the post
    // parts the ceiling, and the post's foot (a hole of the ceiling,
    // walked first) stayed with the piece outside the prism, so the post's
    // lower half and the rest of the running result came out as one piece
    // with the cut across the post as a face ("result has a face out of
    // its plane"). The first four operands of chain 200, and chains 200
    // and 288 whole.
    {
        Chain post = diff_prism_chain(200, 20);
        post.operands.resize(4);
        post.name = "a post hanging from a pocket's ceiling, a prism united across it";
        rows.push_back({post, false});
    }
    for (unsigned seed : {200u, 288u}) rows.push_back({diff_prism_chain(seed, 20), false});
    // A prism united with a thin one that pokes out of its side leaves a
    // sliver standing out of that side; a prism whose top lies in the
    // plane of the sliver's underside is then taken away, so the cut runs
    // along the sliver's foot and the underside rests on the top from
    // outside. The first join at the foot took the foot's other edges into
    // the strip ("null edges have no common faces"). The first three
    // operands of chain 257, and chains 61, 140, 149, 257 and 291 whole.
    {
        Chain sliver = diff_prism_chain(257, 20);
        sliver.operands.resize(3);
        sliver.name = "a sliver standing out of a prism's side, resting on the prism taken away";
        rows.push_back({sliver, false});
    }
    for (unsigned seed : {61u, 140u, 149u, 257u, 291u}) rows.push_back({diff_prism_chain(seed, 20), false});
    for (const Row &row : rows) {
        const ChainOutcome out = diff_run_chain(row.chain);
        const bool clean = out.stopped.empty() && out.disagreements.empty();
        if (row.known_fault) {
            // Still refused, never a wrong solid reported as success.
            EXPECT_FALSE(clean) << row.chain.name << " now agrees: drop its known-fault mark";
            EXPECT_FALSE(out.stopped.empty()) << row.chain.name;
            for (const std::string &d : out.disagreements)
                EXPECT_NE(d.find("modeller failed"), std::string::npos) << row.chain.name << " " << d;
            continue;
        }
        EXPECT_TRUE(out.stopped.empty()) << row.chain.name << " stopped at " << out.stopped;
        for (const std::string &d : out.disagreements) ADD_FAILURE() << row.chain.name << " " << d;
    }
}

// The count a chain step is judged by where Open CASCADE's own figure
// breaks the operation's bounds (seen sixteen steps into prism chain 107,
// whose union of 74.39 and a prism Open CASCADE gave as 45.38), on solids
// whose volumes follow by hand: two unit cubes side by side, the second
// taken away again, a cube less a bar through it, and a seven-sided prism
// (its area by the shoelace rule) less a box inside it.
TEST_F(BooleanDifferential, TheSampledCountFindsVolumesByHand) {
    const ChainOperand a = chain_box(0, {0, 0, 0}, {1, 1, 1}), b = chain_box(0, {1, 0, 0}, {2, 1, 1});
    const ChainOperand b_away = chain_box(1, {1, 0, 0}, {2, 1, 1});
    const ChainOperand cube = chain_box(0, {0, 0, 0}, {1.5, 1.5, 1.5}), bar = chain_box(1, {0.5, -1, 0.5}, {1, 3, 1});
    const Chain notch = prism_notch_chain();
    const std::vector<Point3> &q = notch.operands[0].polygon;
    double area = 0.0;
    for (size_t i = 0; i < q.size(); ++i) {
        const Point3 &r = q[(i + 1) % q.size()];
        area += 0.5 * (q[i][0] * r[1] - r[0] * q[i][1]);
    }
    ChainOperand hole = chain_box(1, {2, 2.5, 1}, {3, 3.5, 1.5});
    const struct {
        std::vector<const ChainOperand *> ops;
        double volume;
    } rows[] = {{{&a, &b}, 2.0},
                {{&a, &b, &b_away}, 1.0},
                {{&cube, &bar}, 3.375 - 0.5 * 0.5 * 1.5},
                {{&notch.operands[0], &hole}, 1.5 * area - 0.5}};
    for (const auto &row : rows) {
        double error = 0.0;
        const double v = diff_sampled_volume(row.ops, 1000000, &error);
        EXPECT_NEAR(v, row.volume, 5 * error) << row.volume;
        EXPECT_LE(error, 0.005 * row.volume) << row.volume;
    }
}

// The voxel count the grid chains are judged by, on chains whose volumes
// follow by hand: two unit cubes side by side, the second taken away
// again, and a cube less its middle row of cells.
TEST_F(BooleanDifferential, GridChainsAreCountedExactly) {
    Chain side_by_side{"two cubes", {chain_box(0, {0, 0, 0}, {1, 1, 1}), chain_box(0, {1, 0, 0}, {2, 1, 1})}, 0.5};
    Chain taken_back = side_by_side;
    taken_back.operands.push_back(chain_box(1, {1, 0, 0}, {2, 1, 1}));
    Chain notched{"notched", {chain_box(0, {0, 0, 0}, {1.5, 1.5, 1.5}), chain_box(1, {0.5, -1, 0.5}, {1, 3, 1})},
                  0.5};
    for (const Chain &c : {side_by_side, taken_back, notched}) {
        const ChainOutcome out = diff_run_chain(c);
        EXPECT_EQ(out.steps_run, int(c.operands.size()) - 1) << c.name;
        EXPECT_EQ(out.steps_agreeing, out.steps_run) << c.name;
        for (const std::string &d : out.disagreements) ADD_FAILURE() << c.name << " " << d;
    }
    // A chain whose count differs from what the modeller and Open CASCADE
    // both give must show as a disagreement: a grid finer than the
    // corners (0.5 against corners on a 0.25 grid) counts the cells whose
    // centres are inside, which is not the solid's volume.
    Chain off_grid{"off grid", {chain_box(0, {0, 0, 0}, {1, 1, 1}), chain_box(0, {1, 0, 0}, {1.25, 1, 1})}, 0.5};
    const ChainOutcome out = diff_run_chain(off_grid);
    ASSERT_EQ(out.disagreements.size(), 1u);
    EXPECT_NE(out.disagreements[0].find("counted volume 1"), std::string::npos) << out.disagreements[0];
}

}  // namespace
