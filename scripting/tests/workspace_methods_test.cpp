// The second halves of Stack and Select as a script reaches them: the meet
// searches, the picks, the area selection, latching, the buffer and the
// creation defaults.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/polygon_region.h"
#include "model/geometry/service_hooks.h"
#include "cmdlang/functions/value_hooks.h"
#include "commands/creation/pipes/pipe_route.h"
#include "commands/model/selection/pick_items.h"
#include "kernel/containers/bits.h"
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/picking/pick_state.h"
#include "kernel/state/current_attributes.h"
#include "model/store/model_stack.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class Workspace : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
        // Three lines across the y axis at 0, 5 and 9.
        console({"a = Entity.line(p=[(0,0,0),(10,0,0)])", "b = Entity.line(p=[(0,5,0),(10,5,0)])",
                 "c = Entity.line(p=[(0,9,0),(10,9,0)])"});
    }
    void TearDown() override {
        MUSTK_resetStacks();
        // The settings the methods change, back to their start-up values.
        settings_records_startup();
        snap_mask() = unsigned(run_settings().latch);
        current_attributes() = CurrentAttributes();
        pipe_program_defaults() = PipeProgramDefaults();
        set_selection_tolerance(-0.025, 0);
        set_current_units(run_settings_units());
        Scripting::TearDown();
    }
    static const char *run_settings_units() { return defaults_block().units; }
    static bool has_line(const std::vector<std::string> &lines, const std::string &line) {
        for (const std::string &l : lines)
            if (l == line) return true;
        return false;
    }
};

// A line across two of the three lines meets both, in order along it, each
// with the segment met; by default the items met become the partition.
TEST_F(Workspace, MeetAlongALineListsEveryItemMet) {
    console({"m = Select.meetL(start=(5,-1,0), end=(5,6,0))"});
    EXPECT_EQ(value("len(m)"), "2");
    EXPECT_EQ(value("m[0]"), "{'Type': 3, 'Layer': 0, 'SelectedType': 'L', 'Intersection': (5.0, 0.0, 0.0), "
                             "'Start': (0.0, 0.0, 0.0), 'End': (10.0, 0.0, 0.0)}");
    EXPECT_EQ(value("m[1]['Intersection']"), "(5.0, 5.0, 0.0)");
    EXPECT_EQ(value("Stack.count('p')"), "2");
    // The other way round, the order follows the path.
    EXPECT_EQ(value("[d['Intersection'][1] for d in Select.meetL(start=(5,6,0), end=(5,-1,0))]"), "[5.0, 0.0]");
    // -1 takes the items met out of the partition.
    console({"Select.meetL(start=(5,4,0), end=(5,6,0), include=-1)"});
    EXPECT_EQ(value("Stack.count('p')"), "1");
    // Nothing met: an empty list; a missing end: None and nothing searched.
    EXPECT_EQ(value("Select.meetL(start=(20,-1,0), end=(20,6,0))"), "[]");
    EXPECT_EQ(value("Select.meetL(start=(5,-1,0))"), "None");
    // Along an arc and a circle: the arc about (5,0,0) meets the first line
    // once, the whole circle of radius 6 meets the second too.
    EXPECT_EQ(value("[d['Intersection'] for d in Select.meetA(start=(5,-1,0), mid=(6,0,0), end=(5,1,0))]"),
              "[(6.0, 0.0, 0.0)]");
    EXPECT_EQ(value("len(Select.meetC(start=(5,-0.5,0), mid=(8,2.5,0), end=(5,5.5,0), cen=(5,2.5,0)))"), "2");
}

// Removal of the items met: vector series only with lines; together with
// include it is refused before any search.
TEST_F(Workspace, MeetRemovesWhatItMeetsOnlyWhenAsked) {
    console({"Select.meetL(start=(5,-1,0), end=(5,6,0), ide=1)"});
    EXPECT_EQ(item_count(), 3);
    const std::vector<std::string> refused = console({"r = Select.meetL(start=(5,-1,0), end=(5,6,0), include=1, ide=1)"});
    EXPECT_TRUE(has_line(refused, "(E) "));
    EXPECT_EQ(value("r"), "[]");
    EXPECT_EQ(item_count(), 3);
    console({"Select.meetL(start=(5,-1,0), end=(5,6,0), ide=1, lines=1)"});
    EXPECT_EQ(item_count(), 1);
}

// A pick gives the item it found, and None when it found nothing: a pick
// the user does not answer never hands back the item of an earlier pick.
TEST_F(Workspace, PicksGiveTheItemPickedOrNone) {
    EXPECT_EQ(value("Select.select(p=(3,9.1,0))['Id']"), "103");
    {
        // The user is asked for a point and gives none.
        ValueHooks &hooks = value_hooks();
        const auto saved = hooks.qualified_point;
        hooks.qualified_point = [](int, int, double *) { return 0; };
        EXPECT_EQ(value("Select.select()"), "None");
        hooks.qualified_point = [](int, int, double *p) {
            p[0] = 3, p[1] = 5.1, p[2] = 0;
            return 1;
        };
        EXPECT_EQ(value("Select.select()['Id']"), "102");
        hooks.qualified_point = saved;
    }
    EXPECT_EQ(value("Select.select(p=(3,50,0))"), "None");
    // NEAREST reaches any distance; only the types asked for are picked.
    EXPECT_EQ(value("Select.nearest(p=(3,50,0))['Id']"), "103");
    EXPECT_EQ(value("Select.select(p=(3,9.1,0), items=[18])"), "None");
    const std::vector<std::string> bad = console({"r = Select.select(p=(3,9.1,0), items=[30, 3])"});
    EXPECT_TRUE(has_line(bad, "(E) bad item number"));
    EXPECT_EQ(value("r['Id']"), "103");
    // include adds, exclude takes away; select makes the item the partition.
    EXPECT_EQ(value("Select.include(p=(1,0.01,0))['Id']"), "101");
    EXPECT_EQ(value("Stack.count('p')"), "2");
    EXPECT_EQ(value("Select.exclude(p=(1,9,0))['Id']"), "103");
    EXPECT_EQ(value("Stack.count('p')"), "1");
    // buffer=1: the item picked goes to the buffer.
    console({"Select.select(p=(1,5,0), buffer=1)"});
    EXPECT_EQ(value("Stack.count('')"), "2");
}

// An area selects what lies wholly in it, or with partial what it meets.
TEST_F(Workspace, AreasSelectIntoThePartition) {
    console({"Select.clump(area=[(-1,-1,0),(11,6,0),(50,50,0)])"});
    EXPECT_EQ(value("Stack.count('p')"), "2");
    console({"Select.clump(area=[(5,4,0),(6,10,0)])"});
    EXPECT_EQ(value("Stack.count('p')"), "0");
    console({"Select.clump(area=[(5,4,0),(6,10,0)], partial=1, include=1)"});
    EXPECT_EQ(value("Stack.count('p')"), "2");
    console({"Select.clump(circle=[(0,0,0),(1,0,0)], partial=1, include=-1)"});
    EXPECT_EQ(value("Stack.count('p')"), "2");
    console({"Select.clump(circle=[(0,5,0),(1,5,0)], partial=1, include=-1)"});
    EXPECT_EQ(value("Stack.count('p')"), "1");
    // Too many points change nothing.
    const std::vector<std::string> many = console({"Select.clump(area=[(k,0,0) for k in range(100)])"});
    EXPECT_TRUE(has_line(many, "(E) too many points "));
    EXPECT_EQ(value("Stack.count('p')"), "1");
    // Without an area, or after a refused one, the user indicates a
    // rectangle; an indication not given selects nothing.
    ValueHooks &hooks = value_hooks();
    const auto saved = hooks.qualified_point;
    hooks.qualified_point = [](int, int, double *) { return 0; };
    EXPECT_TRUE(has_line(console({"Select.clump(circle=[(0,0,0),(1,0,0),(2,0,0)])"}), "(E) Invalid NPts x CIRCLE "));
    EXPECT_EQ(value("Stack.count('p')"), "1");
    hooks.qualified_point = [](int, int, double *p) {
        static int calls = 0;
        p[0] = ++calls % 2 ? -1 : 11, p[1] = calls % 2 ? 8 : 10, p[2] = 0;
        return 1;
    };
    console({"Select.clump(rubber='rectangle')"});
    EXPECT_EQ(value("Stack.count('p')"), "1");
    EXPECT_EQ(value("Select.info()['Id']"), "103");
    hooks.qualified_point = saved;
}

// A polygon area (vol, with the reference point pref whose distance from
// the polygon's plane is the depth that still counts) selects what lies in
// it, or with partial what crosses its outline; it takes precedence over
// the other areas.
TEST_F(Workspace, PolygonAreasSelectThroughTheKernelsRegion) {
    ModelServiceHooks &h = model_service_hooks();
    const ModelServiceHooks saved = h;
    h.polygon_region_point = point_in_polygon_region;
    h.polygon_region_segment = segment_crosses_polygon_region;
    const std::string square = "vol=[(-1,-1,3),(11,-1,3),(11,6,3),(-1,6,3)]";
    // Three units below the plane: the reference two units from it keeps
    // the lines out, four units takes the two below y = 6.
    console({"Select.clump(" + square + ", pref=(0,0,1))"});
    EXPECT_EQ(value("Stack.count('p')"), "0");
    console({"Select.clump(" + square + ", pref=(0,0,-1), area=[(-1,-1,0),(11,11,0)])"});
    EXPECT_EQ(value("Stack.count('p')"), "2");
    // A narrow strip across all three lines holds none of them whole.
    const std::string strip = "vol=[(4,-1,0),(6,-1,0),(6,10,0),(4,10,0)], pref=(5,5,0)";
    console({"Select.clump(" + strip + ")"});
    EXPECT_EQ(value("Stack.count('p')"), "0");
    console({"Select.clump(" + strip + ", partial=1)"});
    EXPECT_EQ(value("Stack.count('p')"), "3");
    // An L-shaped outline: its notch holds line b's end, so b only crosses.
    const std::string notch = "vol=[(-1,-1,0),(11,-1,0),(11,3,0),(8,3,0),(8,7,0),(-1,7,0)]";
    console({"Select.clump(" + notch + ", pref=(0,0,0))"});
    EXPECT_EQ(value("Stack.count('p')"), "1");
    console({"Select.clump(" + notch + ", pref=(0,0,0), partial=1)"});
    EXPECT_EQ(value("Stack.count('p')"), "2");
    EXPECT_TRUE(has_line(console({"Select.clump(vol=[(0,0,0),(1,1,1),(2,2,2)], pref=(0,0,0))"}),
                         "(E) Select.clump: the polygon's corners lie on one line"));
    h = saved;
}

// Latching snaps a point with the criteria in force, or with criteria of
// its own for the one call only.
TEST_F(Workspace, LatchSnapsAndKeepsTheCriteria) {
    const int before = run_settings().latch;
    EXPECT_EQ(value("Select.latch(p=(9.9,0.1,0))"), "(10.0, 0.0, 0.0)");
    EXPECT_EQ(value("Select.latch(p=(9.9,0.1,0), c=['E'])"), "(10.0, 0.0, 0.0)");
    EXPECT_EQ(run_settings().latch, before);
    EXPECT_EQ(value("Select.latch()"), "None");
}

// Mode words are compared whole in any case; other texts are refused with
// the statement's line and change nothing.
TEST_F(Workspace, ModeWordsOfPackBackgroundAndTransparency) {
    EXPECT_TRUE(has_line(console({"Select.pack('x')"}), "Error> Invalid Pack mode!"));
    EXPECT_TRUE(has_line(console({"Select.background('')"}), "Error> Invalid Background mode!"));
    EXPECT_TRUE(has_line(console({"Select.background('PARTITION')"}), "Error> Invalid Background mode!"));
    console({"Select.setTransparency('total')", "Select.setTransparency('off')"});
    EXPECT_EQ(run_settings().transparency, -2);
    console({"Select.setTransparency('On')"});
    EXPECT_EQ(run_settings().transparency, 2);
    console({"Select.setTolerance(5.0, 1)"});
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.05);
    console({"Select.setTolerance(0.0, 0)"});
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.05);
    // BACKGROUND partition: the partition goes to the background.
    console({"Select.all()", "Select.background('p')"});
    EXPECT_EQ(value("Stack.count('p')"), "0");
}

// The buffer takes the partition or a selection and gives it back; the
// unit and the switches of listings.
TEST_F(Workspace, BufferUnitAndAttributing) {
    struct Case {
        const char *call;
        const char *count;
    } cases[] = {
        {"Select.all(); Stack.buffer('p')", "0"},
        {"Stack.unbuffer('r')", "3"},
        {"Stack.buffer('i=l')", "0"},
        {"Stack.unbuffer('R')", "3"},
        {"Stack.buffer('partition;KILL all')", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        console({c.call});
        EXPECT_EQ(value("Stack.count('')"), c.count);
    }
    EXPECT_EQ(item_count(), 3);
    int model = 0, current = 0;
    console({"Stack.unit('cm')"});
    settings_unit_words(&model, &current);
    EXPECT_EQ(current, unit_word_of("CM  "));
    console({"Stack.unit('mile')"});
    settings_unit_words(&model, &current);
    EXPECT_EQ(current, unit_word_of("PP  "));
    console({"Stack.unit('')"});
    settings_unit_words(&model, &current);
    EXPECT_EQ(current, unit_word_of("PP  "));
    console({"Stack.classify(5)", "Stack.classify(-1)"});
    EXPECT_EQ(run_settings().classify, 1);
    console({"Stack.classify(0)"});
    EXPECT_EQ(run_settings().classify, 0);
    EXPECT_TRUE(has_line(console({"Stack.attributes(start=1, end=3)"}), "(E) "));
    EXPECT_TRUE(console({"Stack.attributes(mode=1, start=5, end=3)"}).empty());
}

// Each default passes the method's own test, then the setter's; new items
// take what was accepted.
TEST_F(Workspace, CreationDefaults) {
    console({"Stack.defCharHeight(-7.5)", "Stack.defCharRatio(2.0)", "Stack.defFramed(1)", "Stack.defFramed(2)",
             "Stack.defUnderlined(1)", "Stack.defPipeDiameter(0)", "Stack.defPipeDiameter(80)",
             "Stack.defBendRadius(-5)", "Stack.defBendRadius(2)", "Stack.defArrowType(99, 3)",
             "Stack.defAttribute(2, 'x' * 80)", "Stack.defFragment(-1)", "Stack.defFragment(7)",
             "Stack.defAngle(90)"});
    const CurrentAttributes &a = current_attributes();
    EXPECT_DOUBLE_EQ(a.char_size, -7.5);
    EXPECT_DOUBLE_EQ(a.text_ratio, 2.0);
    EXPECT_EQ(a.boxed, 1);
    EXPECT_EQ(a.underlined, 2);
    EXPECT_EQ(a.fragment, 7);
    EXPECT_NEAR(a.text_angle, kHalfPi, 1e-12);
    EXPECT_DOUBLE_EQ(pipe_program_defaults().diameter, 80.0);
    EXPECT_DOUBLE_EQ(pipe_program_defaults().bend_factor, 2.0);
    EXPECT_EQ(defaults_block().arrow, 3);
    EXPECT_EQ(std::string(defaults_block().attribute[1]), std::string(64, 'x'));
    // The setters' refusals keep what was there.
    EXPECT_TRUE(has_line(console({"Stack.defArrowType(1, 25)"}), "(E) parameter out of range"));
    EXPECT_EQ(defaults_block().arrow, 3);
    EXPECT_FALSE(console({"Stack.defFragment(300)"}).empty());
    EXPECT_EQ(current_attributes().fragment, 7);
    console({"Stack.defJustification('LB')", "Stack.defJustification('LR')", "Stack.defOccurrence('3')",
             "Stack.defOccurrence('bad')"});
    EXPECT_EQ(current_attributes().justification, 9);
    EXPECT_EQ(current_attributes().occurrence, view_mask_with(0, 3));
    EXPECT_TRUE(console({"Stack.defAttribute(11, 'x')"}).size() == 1);
    EXPECT_TRUE(console({"Stack.defAttribute(0, 'x')"}).size() == 1);
    EXPECT_EQ(std::string(defaults_block().attribute[0]), "");
    // The first and the last of the ten slots are taken.
    EXPECT_TRUE(console({"Stack.defAttribute(1, 'first')", "Stack.defAttribute(10, 'last')"}).empty());
    EXPECT_EQ(std::string(defaults_block().attribute[0]), "first");
    EXPECT_EQ(std::string(defaults_block().attribute[9]), "last");
}

// The plot files of the view: written, and nothing without a name.
TEST_F(Workspace, PlotFilesOfTheView) {
    char folder[] = "/tmp/workspace_plot_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    console({"Stack.dumpShow('shown')", "Stack.dumpHide(pen=3)", "Stack.dumpHide(out='hidden', pen=3)"});
    struct stat st = {};
    EXPECT_EQ(stat("shown.plo", &st), 0);
    EXPECT_GT(st.st_size, 0);
    EXPECT_EQ(stat("hidden.plo", &st), 0);
    std::remove("shown.plo");
    std::remove("hidden.plo");
    EXPECT_EQ(chdir(here), 0);
    EXPECT_EQ(rmdir(folder), 0);
}

// Submodels: an inventory into a data file, the model file they refer to
// replaced, and the partition's submodels expanded into their items.
TEST_F(Workspace, SubmodelListingsReplacementAndExpansion) {
    char folder[] = "/tmp/workspace_submodels_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    console({"Stack.save(1, 'part')", "Stack.save(1, 'other')", "Stack.clear(1)", "Velko.parse('GET part, p')",
             "Velko.parse('GET part, p')", "Stack.quantify(out='counts')"});
    EXPECT_EQ(value("open('counts.dat').read().split()[0]"), "'part'");
    EXPECT_TRUE(has_line(console({"Stack.itemise(w='1;2')"}),
                         "(E) Stack.itemise: the attributes are numbers or ranges n\\m separated by commas"));
    EXPECT_TRUE(has_line(console({"Stack.replace(1, 'part', 'other')"}),
                         "2 submodels now refer to the new model file"));
    EXPECT_EQ(item_count(), 2);
    console({"Select.all()", "Stack.expand()"});
    // Each submodel's three lines in its place.
    EXPECT_EQ(value("Stack.count('')"), "6");
    for (const char *f : {"part.mod", "other.mod", "counts.dat"}) std::remove(f);
    EXPECT_EQ(chdir(here), 0);
    EXPECT_EQ(rmdir(folder), 0);
}

}  // namespace
