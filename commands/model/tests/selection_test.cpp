// The selection group's routines with exact contracts: the pick-mode word
// of a qualifier, the current point and its echo, a qualified pick with and
// without the display's ray pick, point input in the text-only mode, the
// selection tolerance, the listing into a file and the loci recording.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics/testing/graphics_testing.h"
#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/selection/cursor_point.h"
#include "commands/model/housekeeping/loci_recording.h"
#include "commands/model/modelcmds_attach.h"
#include "commands/model/selection/pick_items.h"
#include "graphics/display_state.h"
#include "graphics/picking/pick_state.h"
#include "graphics/redraw/redraw.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/store/model_stack.h"

namespace {

// The pick hooks and the selection tolerance outlive a single test, so both ends of the fixture
// put them back to the same values. A test may therefore change them freely without cleaning up.
class SelectionTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        point_pick_hooks() = PointPickHooks();
        set_selection_tolerance(-0.025, 0);
    }
    // Also runs after a failed ASSERT, so a recording left on by a test still ends here. The base
    // fixture is torn down last, after everything built on top of it.
    void TearDown() override {
        loci_stop();
        point_pick_hooks() = PointPickHooks();
        set_selection_tolerance(-0.025, 0);
        redraw_state_reset();
        ModelCommandsTest::TearDown();
    }
};

TEST_F(SelectionTest, QualifierCharactersGiveTheirPickModeWords) {
    // X stands in both cases because either must give 1 + 8192 = 8193. P, G and S carry no 8192
    // part, and both Q and a missing qualifier (0) give the default mode.
    const struct {
        int qualifier;
        int mode;
    } cases[] = {
        {'X', 1 + 8192}, {'x', 1 + 8192},  {'E', 2 + 8192}, {'L', 16 + 8192}, {'$', 32 + 8192},
        {'C', 128 + 8192}, {'P', 256},     {'G', 512},      {'S', 1024},      {'Q', kDefaultPickMode},
        {0, kDefaultPickMode},
    };
    for (const auto &c : cases) EXPECT_EQ(pick_mode_of_qualifier(c.qualifier), c.mode) << char(c.qualifier);
}

TEST_F(SelectionTest, SettingTheCurrentPointEchoesItOnceWhileTheReadoutIsOn) {
    redraw_state().cursor_readout = 1;
    // Kept so that the switch can be put back before the checks below run.
    const int screen = display_state().screen_output;
    display_state().screen_output = 1;
    const double p[3] = {1, 2, 3};
    std::string first, again;
    {
        OutputCapture out;
        cursor_set_point(p);
        first = out.text();
    }
    {
        // The same point a second time: a fresh capture shows that an unchanged position prints
        // nothing.
        OutputCapture out;
        cursor_set_point(p);
        again = out.text();
    }
    display_state().screen_output = screen;
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the echo and allows text after it.
    EXPECT_EQ(first.rfind("Cursor at 1.0000  2.0000  3.0000", 0), 0u) << first;
    EXPECT_EQ(again, "");
    double back[3];
    cursor_get_point(back);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(back[k], p[k]);
}

TEST_F(SelectionTest, AQualifiedPickWithoutTheRayPickFailsAndFallsBackToTheCurrentPoint) {
    const double current[3] = {4, 5, 6};
    smt_vec_set_cc(current);
    double point[3] = {1, 1, 1};
    // Neither -1 nor the point (1,1,1) is an expected result, so the checks prove that the call
    // wrote both.
    int status = -1;
    OutputCapture out;
    point_pick_qualified('E', 0, point, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(get_ifyes(), -1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(point[k], current[k]);
    EXPECT_NE(out.text().find("(E) "), std::string::npos);

    // Interactive: the text-only mode has no point input; nothing is picked.
    out.clear();
    // The second argument now asks for an interactive pick. The capture was cleared first, so the
    // message found must come from this call.
    point_pick_qualified('E', 1, point, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.text().find("Interactive point input is not available"), std::string::npos);
}

TEST_F(SelectionTest, AQualifiedPickTakesTheSnappedPointOfTheRayPick) {
    // Static, because the lambda below has no captures and could not write to an automatic
    // variable.
    static int seen_mode = 0;
    point_pick_hooks().pick_by_raytrace = [](double point[3], int mode, int, int *status) {
        seen_mode = mode;
        point[0] = 9;
        *status = 0;
    };
    double point[3] = {1, 1, 1};
    int status = 0;
    point_pick_qualified('L', 0, point, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(get_ifyes(), 1);
    EXPECT_EQ(seen_mode, 16 + 8192);
    EXPECT_EQ(point[0], 9);
}

TEST_F(SelectionTest, PointInputPromptsAndFailsVisiblyWithoutTheDisplay) {
    double point[3];
    OutputCapture out;
    EXPECT_EQ(point_input_command(point), 0);
    // The whole output is compared, so the prompt must come first and the error must appear
    // exactly once.
    EXPECT_EQ(out.text(), "Give a point\n(E) Interactive point input is not available\n");
}

TEST_F(SelectionTest, TheSelectionToleranceRefusesZeroAndTakesPercentages) {
    // Cleared so that the 3 read below can only come from the refused call.
    set_iferr(0);
    {
        OutputCapture out;
        EXPECT_EQ(set_selection_tolerance(0.0, 0), 0);
        EXPECT_NE(out.text().find("(E) the selection tolerance may not be 0"), std::string::npos);
    }
    EXPECT_EQ(get_iferr(), 3);
    // The refused 0 leaves the value from SetUp in force.
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.025);
    EXPECT_EQ(set_selection_tolerance(5.0, 1), 1);
    // With the second argument 1 the value is a percentage, held as a negative fraction: 5 gives
    // -5/100 = -0.05. A positive 0.5 with argument 0 is instead a model distance.
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.05);
    EXPECT_EQ(set_selection_tolerance(0.5, 0), 1);
    EXPECT_DOUBLE_EQ(selection_tolerance_model(), 0.5);
    // A distance in model units: an item 0.4 away is picked, one 0.6 away
    // is not.
    type({"LINES;(0,0,0),(10,0,0);;"});
    // A successful SELECT prints nothing itself, so WHAT is needed to show which item was taken.
    EXPECT_EQ(type({"SELECT (5,0.4,0), l", "WHAT"}), "First item of the partition: Vector series 101\n");
    EXPECT_EQ(type({"ALL", "SELECT (5,0.6,0), l"}), "(W) no item found\n");
}

// A pick at a typed point without a type takes a submodel there, else the
// item there of any type, as "any" does; the search fails once, and a named
// type is never widened.
TEST_F(SelectionTest, APickAtAPointWithoutATypeTakesTheItemThere) {
    set_selection_tolerance(0.5, 0);
    type({"LINES;A (0,0,0),(100,0,0);;"});
    const struct {
        const char *pick, *said;
    } cases[] = {
        {"SELECT (50,0,0)", "First item of the partition: Vector series 101\n"},
        {"SELECT (50,0,0), any", "First item of the partition: Vector series 101\n"},
        {"SELECT (50,0.4,0)", "First item of the partition: Vector series 101\n"},
        {"SELECT (50,3,0)", "(W) no item found\n"},
        {"SELECT (50,0,0), m", "(W) no item found\n"},
    };
    for (const auto &c : cases) {
        // Empties the selection between cases, so that WHAT cannot report an item picked by the
        // previous one.
        type({"SELECT off"});
        const std::string said = type({c.pick, "WHAT"});
        // Only the beginning is compared, since WHAT also runs after a failed pick and may add
        // text of its own.
        EXPECT_EQ(said.substr(0, std::string(c.said).size()), c.said) << c.pick;
        if (std::string(c.said)[0] == '(') {
            // The first warning with its newline fills indices 0 to 17. A repeat directly after it
            // would have its phrase at 22, so a search from 20 skips the first and finds the
            // second.
            EXPECT_EQ(said.find("no item found", 20), std::string::npos) << c.pick;
        }
    }
}

TEST_F(SelectionTest, AListingGoesIntoTheNamedFile) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/velko-listing-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The listing is named without a folder, so it lands in the working directory. The old
    // directory is restored before the content checks, and the file is removed first because rmdir
    // takes only an empty folder.
    ASSERT_EQ(chdir(folder), 0);
    type({"LINES;(0,0,0),(10,0,0);;", "MOVE (0,1,0)", "LINES;(5,1,0);;"});
    const std::string shown = type({"QCHECK all, file=listing.txt"});
    std::ifstream file("listing.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::remove("listing.txt");
    EXPECT_EQ(chdir(previous), 0);
    rmdir(folder);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(text.str(), "Vector series 101\nVector series 102\nItems listed: 2\n");
}

TEST_F(SelectionTest, LociOnSetsUpTheRecordingAndOffReleasesIt) {
    char folder[] = "/tmp/velko-loci-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    // An existing file stays whole while nothing has been recorded into it.
    std::ofstream("track.dat") << "kept\n";
    // Gives an empty string when the file is missing or was truncated, so "kept" proves that the
    // old content survived.
    auto text_of = [] {
        std::ifstream f("track.dat");
        std::string line;
        std::getline(f, line);
        return line;
    };
    // The range P3\7 lies within the points P1 to P9 defined just before, and the file name is
    // given without its extension, which the state shows as .dat.
    EXPECT_EQ(type({"POINTS P1\\P9", "LOCI on, trace, file=track, inc=2, P3\\7"}), "");
    // A copy, not a reference: LOCI off changes the live state before these values are checked.
    const LociState on = loci_state();
    const std::string while_on = text_of();
    EXPECT_EQ(type({"LOCI off"}), "");
    const LociState off = loci_state();
    const std::string after_off = text_of();
    std::remove("track.dat");
    EXPECT_EQ(chdir(previous), 0);
    rmdir(folder);
    EXPECT_EQ(on.on, 1);
    EXPECT_EQ(on.trace, 1);
    EXPECT_EQ(on.range_first, 3);
    EXPECT_EQ(on.range_last, 7);
    EXPECT_EQ(on.increment, 2);
    EXPECT_EQ(on.file_name, "track.dat");
    // Array handles and the unit are assigned at run time, so only their being nonzero is checked;
    // after LOCI off the points array and the unit must read 0 again.
    EXPECT_NE(on.points_array, 0);
    EXPECT_NE(on.values_array, 0);
    EXPECT_NE(on.unit, 0);
    EXPECT_EQ(while_on, "kept");
    EXPECT_EQ(after_off, "kept");
    EXPECT_EQ(off.on, 0);
    EXPECT_EQ(off.points_array, 0);
    EXPECT_EQ(off.unit, 0);
}

}  // namespace
