// Pens of identical definitions share a turret position; masked positions
// are skipped; offline output assigns without asking.
#include "plotutil/settings/pen_loading.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

// Pens 3, 7 and 9 start out identical and waiting for a position, and each test changes what it
// needs. pen_find_duplicates runs first and reports how many different pens there are;
// pen_load_turrets then gives out the positions. The turret record outlives a test, so it is reset
// on both sides.
class PenLoading : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        turret_load_reset();
        PlotSettings &ps = plot_settings();
        ps.turret_count = 8;
        for (int pen : {3, 7, 9}) {
            // With -1 a pen waits for a position; with 0 it is passed over, even if marked as
            // used.
            ps.pen_map[pen] = -1;
            nominated_files().pen_used[pen] = true;
            ps.pen_colour[pen] = 2;
            ps.pen_type[pen] = 1;
            ps.pen_width[pen] = 0.35f;
        }
    }
    void TearDown() override {
        turret_load_reset();
        PlotFixture::TearDown();
    }
};

TEST_F(PenLoading, IdenticalPensShareAPosition) {
    PlotSettings &ps = plot_settings();
    ps.pen_colour[9] = 3;  // another colour
    int status = -1;
    pen_find_duplicates(&status);
    EXPECT_EQ(status, 2);
    // The number of the matching pen is kept above the low eight bits of the type.
    EXPECT_EQ(ps.pen_type[3] >> 8, 7);
    pen_load_turrets(&status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ps.pen_map[3] % 256, 1);
    // A sharing pen holds the first pen's number times 256 plus the position: 256 * 3 + 1 = 769 is
    // position 1, shared with pen 3.
    EXPECT_EQ(ps.pen_map[7], 256 * 3 + 1);
    EXPECT_EQ(ps.pen_map[9], 2);
    EXPECT_EQ(turret_load().turret_use[1], 3);
    EXPECT_EQ(turret_load().turret_use[2], 9);
    // A width 0.002 mm apart is another pen; the next loading starts afresh.
    ps.pen_width[7] = 0.352f;
    pen_find_duplicates(&status);
    pen_load_turrets(&status);
    EXPECT_EQ(ps.pen_map[3], 1);
    EXPECT_EQ(ps.pen_map[7], 2);
    EXPECT_EQ(ps.pen_map[9], 3);
}

TEST_F(PenLoading, FirstTurretAndMaskedPositions) {
    PlotSettings &ps = plot_settings();
    ps.pen_width[7] = 0.5f;
    ps.first_turret = 2;
    ps.turret_masked[3] = true;
    int status = 0;
    pen_find_duplicates(&status);
    pen_load_turrets(&status);
    // Positions are given out from 2 upwards and 3 is masked, so the second definition lands on 4.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ps.pen_map[3], 2);
    EXPECT_EQ(ps.pen_map[7], 4);
    EXPECT_EQ(turret_load().turret_use[3], 0);
    ps.turret_masked[3] = false;
    ps.first_turret = 1;
}

TEST_F(PenLoading, NoUsedPenAssignsNothing) {
    PlotSettings &ps = plot_settings();
    for (int pen : {3, 7, 9}) ps.pen_map[pen] = 0;
    int status = -1;
    pen_find_duplicates(&status);
    EXPECT_EQ(status, 0);
    pen_load_turrets(&status);
    EXPECT_EQ(status, 0);
    ps.pen_map[5] = -1;
    pen_find_duplicates(&status);
    EXPECT_EQ(status, 1);
}

}  // namespace
