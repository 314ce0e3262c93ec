// The bar-state records: their fields, the order of the bars on each side,
// the floating correction and what reaches the panels' records.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shell/core/bars/bar_states.h"
#include "shell/core/kernel_port.h"
#include "shell/testing/shell_probes.h"

namespace {

// Turns hand-made bar views into bar-state records and checks their order, their field values and
// what is passed on to the kernel. The two builders give visible bars with fixed sizes, and a test
// changes only the fields its case is about. Single records come from bar_state_of, ordered lists
// from collect_bar_states, and shell_report_bar_states hands a finished list to the kernel port.
// The last test replaces a port entry with a recorder and must put the real kernel back when it is
// done.
BarView toolbar(int panel, DockSide side, int x, int y) {
    BarView b;
    b.bar = BarKind::kToolBar;
    b.panel = panel;
    b.kind = -5;
    b.visible = b.docked = true;
    b.side = side;
    b.x = x;
    b.y = y;
    b.width = 100;
    b.height = 30;
    return b;
}

// Docked is always the opposite of floating here, so a bar that is neither has to be made by
// changing a field afterwards.
BarView dialog_bar(int panel, int kind, bool floating, DockSide side, int x, int y) {
    BarView b;
    b.bar = BarKind::kDialogBar;
    b.panel = panel;
    b.kind = kind;
    b.visible = true;
    b.floating = floating;
    b.docked = !floating;
    b.side = side;
    b.x = x;
    b.y = y;
    b.width = 300;
    b.height = 150;
    return b;
}

// A record's fields in their order: dock, class, panel, visibility, code,
// second value, x, y, width, height, locked.
std::array<int32_t, 11> fields(const BarState &s) {
    // One array comparison covers all eleven numbers. The caption is not among them and has a test
    // of its own.
    return {s.dock, s.bar_class, s.panel, s.visibility, s.code, s.second, s.x, s.y, s.width, s.height, s.locked};
}

// Panel numbers stand in for whole records, so an expected order can be written as a short list.
std::vector<int> panels_of(const std::vector<BarState> &states) {
    std::vector<int> out;
    for (const BarState &s : states) out.push_back(s.panel);
    return out;
}

// Within a side, the distance from the edge decides first and the position along the edge second.
// On top, panels 3 and 2 share y 0 and go by x, then panel 1 follows at y 30. At the bottom and
// right the larger coordinate is nearer the edge, so y 530 comes before y 500.
TEST(BarStates, BarsComeOutSideBySideFromEachEdgeInward) {
    struct Case {
        const char *what;
        std::vector<BarView> bars;
        std::vector<int> order;
    };
    // Visibility plays no part in the order: this bar still sorts among the left ones, between top
    // and bottom.
    BarView hidden = toolbar(9, DockSide::kLeft, 0, 60);
    hidden.visible = false;
    // Neither docked nor floating, this bar counts as having no side and comes first, although its
    // side field still says top.
    BarView loose = toolbar(8, DockSide::kTop, 0, 0);
    loose.docked = false;
    // Floating outranks the side field too, so this bar goes last and not among the top bars.
    BarView afloat = toolbar(7, DockSide::kTop, 0, 0);
    afloat.docked = false;
    afloat.floating = true;
    const Case cases[] = {
        {"one top row left to right, a lower row after it",
         {toolbar(1, DockSide::kTop, 0, 30), toolbar(2, DockSide::kTop, 200, 0), toolbar(3, DockSide::kTop, 0, 0)},
         {3, 2, 1}},
        {"bottom: nearest the edge first",
         {toolbar(1, DockSide::kBottom, 0, 500), toolbar(2, DockSide::kBottom, 0, 530)},
         {2, 1}},
        {"left from the edge, then down; right from the edge",
         {toolbar(1, DockSide::kRight, 700, 0), toolbar(2, DockSide::kRight, 730, 0), toolbar(3, DockSide::kLeft, 30, 0),
          toolbar(4, DockSide::kLeft, 0, 90), toolbar(5, DockSide::kLeft, 0, 10)},
         {5, 4, 3, 2, 1}},
        {"sides in the order none, top, left, bottom, right, floating; a hidden bar keeps its side",
         {afloat, toolbar(1, DockSide::kRight, 0, 0), toolbar(2, DockSide::kBottom, 0, 0), hidden,
          toolbar(3, DockSide::kTop, 0, 0), loose},
         {8, 3, 9, 2, 1, 7}},
        {"equal keys and floating bars keep the order they were met in",
         {toolbar(1, DockSide::kTop, 5, 5), toolbar(2, DockSide::kTop, 5, 5), afloat, [&] {
              // Panel 6 is met after panel 7 and must stay after it, which shows that floating
              // bars are not sorted by panel number.
              BarView b = afloat;
              b.panel = 6;
              return b;
          }()},
         {1, 2, 7, 6}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(panels_of(collect_bar_states(c.bars, {}, true, 9)), c.order) << c.what;
    // Toolbars come before panel bars whatever their sides.
    EXPECT_EQ(panels_of(collect_bar_states({toolbar(1, DockSide::kBottom, 0, 0)},
                                           {dialog_bar(2, -17, false, DockSide::kTop, 0, 0)}, true, 9)),
              (std::vector<int>{1, 2}));
    EXPECT_TRUE(collect_bar_states({}, {}, true, 9).empty());
}

// The result is 1 only when the new record lands ahead of one already in the list. y 30 enters an
// empty list and gives 0, y 0 goes before it and gives 1, and y 60 goes to the end and gives 0.
TEST(BarStates, InsertSaysWhetherTheRecordWentBeforeAnother) {
    std::vector<BarState> list;
    EXPECT_EQ(insert_bar_state(&list, bar_state_of(toolbar(1, DockSide::kTop, 0, 30), true, 9)), 0);
    EXPECT_EQ(insert_bar_state(&list, bar_state_of(toolbar(2, DockSide::kTop, 0, 0), true, 9)), 1);
    EXPECT_EQ(insert_bar_state(&list, bar_state_of(toolbar(3, DockSide::kTop, 0, 60), true, 9)), 0);
}

// A docked toolbar's code comes from its side, not from its kind: all are built with -5, yet left
// gives -2, bottom -3 and right -4. Docked bars carry -1 as second value. A floating one carries
// -999, except kinds -14 and -22, which carry 0. Hidden bars have visibility 2, visible ones 1.
TEST(BarStates, RecordsCarryTheCodesThatPlaceTheBarAgain) {
    struct Case {
        const char *what;
        BarView bar;
        std::array<int32_t, 11> words;
    };
    BarView left_tool = toolbar(4, DockSide::kLeft, 3, 40);
    left_tool.locked = true;
    left_tool.visible = false;
    // Differs from the next toolbar only in kind and panel, which isolates the effect of -14 on
    // the second value.
    BarView fixed_tool = toolbar(5, DockSide::kTop, 1, 2);
    fixed_tool.kind = -14;
    fixed_tool.docked = false;
    fixed_tool.floating = true;
    BarView floating_tool = toolbar(6, DockSide::kTop, 1, 2);
    floating_tool.kind = -3;
    floating_tool.docked = false;
    floating_tool.floating = true;
    // Borrowed from the dialog bar builder and relabelled; a fixed bar still belongs to class 2,
    // like a dialog bar.
    BarView fixed_bar = dialog_bar(7, -38, false, DockSide::kBottom, 0, 400);
    fixed_bar.bar = BarKind::kFixedBar;
    const Case cases[] = {
        {"locked hidden toolbar on the left", left_tool, {2, 1, 4, 2, -2, -1, 3, 40, 100, 30, 1}},
        {"-14 floating", fixed_tool, {5, 1, 5, 1, -14, 0, 1, 2, 100, 30, 0}},
        {"toolbar the user floated", floating_tool, {5, 1, 6, 1, -3, -999, 1, 2, 100, 30, 0}},
        {"bottom toolbar", toolbar(3, DockSide::kBottom, 0, 9), {3, 1, 3, 1, -3, -1, 0, 9, 100, 30, 0}},
        {"right toolbar", toolbar(3, DockSide::kRight, 0, 9), {4, 1, 3, 1, -4, -1, 0, 9, 100, 30, 0}},
        {"dialog bar floated by the user, corrected",
         dialog_bar(8, -17, true, DockSide::kLeft, 100, 200), {5, 2, 8, 1, -17, -999, 99, 182, 296, 146, 0}},
        {"a -22 bar floats with second value 0",
         dialog_bar(8, -22, true, DockSide::kTop, 100, 200), {5, 2, 8, 1, -22, 0, 99, 182, 296, 146, 0}},
        {"docked dialog bar right, not corrected",
         dialog_bar(8, -19, false, DockSide::kRight, 100, 200), {4, 2, 8, 1, -19, -1, 100, 200, 300, 150, 0}},
        {"fixed bar at the bottom", fixed_bar, {3, 2, 7, 1, -38, -1, 0, 400, 300, 150, 0}},
    };
    // Under theme 9 a floating dialog bar is corrected by 1 in x, 18 in y and 4 in each size, so
    // 100, 200, 300, 150 becomes 99, 182, 296, 146. Docked bars and floating toolbars keep their
    // numbers.
    for (const Case &c : cases) EXPECT_EQ(fields(bar_state_of(c.bar, true, 9)), c.words) << c.what;
    // Theme 7's frames are wider; the graphics-window query is not corrected.
    const BarView f = dialog_bar(8, -17, true, DockSide::kLeft, 100, 200);
    // Theme 7 takes 6 from x and 24 from y, giving 94 and 176, while the size still shrinks by 4
    // each way.
    EXPECT_EQ(fields(bar_state_of(f, true, 7)), (std::array<int32_t, 11>{5, 2, 8, 1, -17, -999, 94, 176, 296, 146, 0}));
    EXPECT_EQ(fields(bar_state_of(f, false, 7)), (std::array<int32_t, 11>{5, 2, 8, 1, -17, -999, 100, 200, 300, 150, 0}));
}

TEST(BarStates, ALongCaptionIsCutTo255Characters) {
    BarView b = toolbar(1, DockSide::kTop, 0, 0);
    // 300 characters is past the limit, so the last 45 are dropped; a caption within the limit
    // comes through whole.
    b.caption = std::string(300, 'c');
    const BarState s = bar_state_of(b, true, 9);
    EXPECT_EQ(s.caption, std::string(255, 'c'));
    b.caption = "Tools";
    EXPECT_EQ(bar_state_of(b, true, 9).caption, "Tools");
}

// Holds one call of store_panel_placement. The members stand in the order of its parameters,
// because the recorder fills them by position.
struct Stored {
    int panel, code, second, x, y, locked, width, height;
    bool operator==(const Stored &o) const {
        return panel == o.panel && code == o.code && second == o.second && x == o.x && y == o.y &&
               locked == o.locked && width == o.width && height == o.height;
    }
};
// Kept outside the test because the recorder captures nothing and can only reach a variable of
// this scope.
std::vector<Stored> g_stored;

TEST(BarStates, TheQueryWritesEachBarIntoItsPanelRecordUpToTheCapacity) {
    shell_kernel_port().store_panel_placement = [](int panel, int code, int second, int x, int y, int locked,
                                                   int width, int height) {
        g_stored.push_back({panel, code, second, x, y, locked, width, height});
    };
    g_stored.clear();
    BarView locked = toolbar(12, DockSide::kTop, 0, 0);
    locked.locked = true;
    const std::vector<BarState> states =
        collect_bar_states({toolbar(11, DockSide::kTop, 0, 30), locked},
                           {dialog_bar(20, -17, true, DockSide::kLeft, 100, 200)}, true, 9);
    // The array has room for exactly three panels, matching the capacity passed in the first call.
    int ids[3] = {0, 0, 0};
    // The ids follow the sorted order, not the order given: panel 12 at y 0 precedes panel 11 at y
    // 30, and the dialog bar comes after both toolbars.
    EXPECT_EQ(shell_report_bar_states(states, ids, 3), 3);
    EXPECT_EQ((std::vector<int>{ids[0], ids[1], ids[2]}), (std::vector<int>{12, 11, 20}));
    // A shorter list must end the test here, since the next checks index into it.
    ASSERT_EQ(g_stored.size(), 3u);
    EXPECT_TRUE((g_stored[0] == Stored{12, -5, -1, 0, 0, 1, 100, 30}));
    // The floating bar reaches its panel record with the corrected position and size, not the ones
    // in its view.
    EXPECT_TRUE((g_stored[2] == Stored{20, -17, -999, 99, 182, 0, 296, 146}));
    g_stored.clear();
    // With room for two, the result is the number written and not the number available, and panel
    // 20 gets no placement stored either.
    EXPECT_EQ(shell_report_bar_states(states, ids, 2), 2);
    EXPECT_EQ(g_stored.size(), 2u);
    // The port is shared by the whole program, so the recorder must not stay in it for later
    // tests.
    shell_kernel_port_reset();
}

}  // namespace
