// The tree control's switches, labels, paths, activation and expand boxes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/core/controls/tree_box_rules.h"
#include "shell/core/controls/tree_rules.h"

namespace {

// A name that is not in the map answers an empty text, which is how the rules see an unset
// setting. The lambda holds the map by reference, and a braced map at the call lasts until the end
// of that whole expression.
TreeSwitches switches_of(const std::map<std::string, std::string> &settings) {
    return tree_switches([&](const char *name) {
        const auto it = settings.find(name);
        return it == settings.end() ? std::string() : it->second;
    });
}

// The word yes counts in either case, but neither a longer text that starts with it nor a bare Y
// switches anything on. The first block fixes the defaults when nothing is set: separator "/" and
// behaviour 1.
TEST(TreeRules, SwitchesTakeOnlyTheWholeValueYes) {
    const TreeSwitches none = switches_of({});
    EXPECT_EQ(none.separator, "/");
    EXPECT_EQ(none.behaviour, 1);
    EXPECT_FALSE(none.drag || none.right_click || none.st_as_uid || none.cut);
    const TreeSwitches on = switches_of({{"TREEVIEW_DRAGNDROP", "yes"},
                                         {"TREEVIEW_RIGHTCLICK", "YES"},
                                         {"TREEVIEW_ST_AS_UID", "Yes please"},
                                         {"TREEVIEW_PATH_SEPARATOR", "\\"},
                                         {"TREEVIEW_BEHAVIOUR", "3"},
                                         {"TREEVIEW_LINE", "no"}});
    EXPECT_TRUE(on.drag);
    EXPECT_TRUE(on.right_click);
    EXPECT_FALSE(on.st_as_uid);
    EXPECT_EQ(on.separator, "\\");
    EXPECT_EQ(on.behaviour, 3);
    EXPECT_FALSE(on.lines);
    EXPECT_FALSE(switches_of({{"TREEVIEW_DRAGNDROP", "Y"}}).drag);
}

TEST(TreeRules, LabelsBelowTheTopSplitAtTheirHash) {
    struct Case {
        const char *label;
        bool top;
        const char *shown, *group, *value;
    };
    // The same label splits only below the top level: "A#B" then shows B with group A. A hash in
    // first place has no group before it, so "#B" stays whole, as does a label without a hash.
    const Case cases[] = {
        {"A#B", true, "A#B", "", "A#B"}, {"A#B", false, "B", "A", "B"},
        {"#B", false, "#B", "", "#B"},   {"plain", false, "plain", "", "plain"},
    };
    const TreeSwitches s;
    for (const Case &c : cases) {
        const TreeLabel t = tree_label(c.label, c.top, s);
        EXPECT_EQ(t.shown, c.shown) << c.label << " " << c.top;
        EXPECT_EQ(t.group, c.group) << c.label;
        EXPECT_EQ(t.value, c.value) << c.label;
    }
    // The extra-information cut: up to the opening separator when the
    // closing one follows; a closing one alone shows nothing.
    const TreeSwitches cut = switches_of({{"TREEVIEW_EXTRAINFO_SEPARATOR", " [[ ]"}});
    // The cut is on only when the setting yields both separators. The five characters used here
    // give '[' and ']', while the lone "[" at the end of this test leaves it off.
    ASSERT_TRUE(cut.cut);
    EXPECT_EQ(cut.open, '[');
    EXPECT_EQ(cut.close, ']');
    EXPECT_EQ(tree_cut("Bolt[M8]", cut), "Bolt");
    EXPECT_EQ(tree_cut("Bolt]", cut), "");
    EXPECT_EQ(tree_cut("Bolt", cut), "Bolt");
    // The cut changes only what is shown. The value keeps the whole label, so the extra
    // information is still there for whoever reads the node's value.
    EXPECT_EQ(tree_label("Bolt[M8]", true, cut).value, "Bolt[M8]");
    EXPECT_FALSE(switches_of({{"TREEVIEW_EXTRAINFO_SEPARATOR", "["}}).cut);
}

// The separator follows each part, the last one too, so a path of one part also ends with it. It
// may be longer than one character, as "::" shows.
TEST(TreeRules, PathsEndWithTheSeparator) {
    EXPECT_EQ(tree_path({"Parts", "Bolts", "M8"}, "/"), "Parts/Bolts/M8/");
    EXPECT_EQ(tree_path({"Parts"}, "/"), "Parts/");
    EXPECT_EQ(tree_path({"a", "b"}, "::"), "a::b::");
}

TEST(TreeRules, ChoosingANodeRunsByTheBehaviour) {
    struct Case {
        int behaviour;
        bool leaf, runs, enters;
    };
    // Behaviour 1 acts on leaves only. Behaviour 2 enters the line for both kinds of node but runs
    // the command for leaves only. Behaviour 3 does both for both kinds. An unknown number such as
    // 7 does nothing on a branch.
    const Case cases[] = {
        {1, true, true, true},  {1, false, false, false}, {2, true, true, true},  {2, false, false, true},
        {3, false, true, true}, {3, true, true, true},    {7, false, false, false},
    };
    for (const Case &c : cases) {
        const TreeActivation a = tree_activation(c.behaviour, c.leaf);
        EXPECT_EQ(a.run_command, c.runs) << c.behaviour << " " << c.leaf;
        EXPECT_EQ(a.enter_line, c.enters) << c.behaviour << " " << c.leaf;
    }
}

}  // namespace

namespace {

// A leading "!" marks a command file, and such a name is accepted only between tree_drag_started
// and tree_drag_ended. Plain names pass at any time. The drag count outlives a single call, so the
// test leaves it at none for whatever runs after it in the same process.
TEST(TreeRules, CommandFileNamesAreDroppedOnlyFromTheOwnTree) {
    EXPECT_TRUE(dropped_name_allowed("/tmp/part.mod"));
    EXPECT_FALSE(dropped_name_allowed("!/tmp/run.cmd"));
    tree_drag_started();
    EXPECT_TRUE(dropped_name_allowed("!/tmp/run.cmd"));
    tree_drag_ended();
    EXPECT_FALSE(dropped_name_allowed("!/tmp/run.cmd"));
    tree_drag_ended();  // an end without a start keeps the count at none
    EXPECT_FALSE(dropped_name_allowed("!x"));
}

}  // namespace

namespace {

// Works like switches_of, for the box style: names missing from the map read as empty.
TreeBoxStyle box_style_of(const std::map<std::string, std::string> &settings) {
    return tree_box_style([&](const char *name) {
        const auto it = settings.find(name);
        return it == settings.end() ? std::string() : it->second;
    });
}

// "vista" gives the triangle although the box asks for round, so the style is looked at first.
// "VISTA7" and "ROUNDED" are not known words, and with neither recognised the look falls back to
// square. Upper and lower case make no difference.
TEST(TreeBoxes, TheStyleWinsOverTheBoxAndOnlyWholeWordsCount) {
    const struct {
        const char *style, *box;
        TreeBoxLook look;
    } cases[] = {
        {"", "", TreeBoxLook::kSquare},          {"", "round", TreeBoxLook::kRound},
        {"", "Bitmap", TreeBoxLook::kBitmap},    {"vista", "ROUND", TreeBoxLook::kTriangle},
        {"VISTA7", "ROUNDED", TreeBoxLook::kSquare}, {"", "BITMAPS", TreeBoxLook::kSquare},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(box_style_of({{"TREEVIEW_STYLE", c.style}, {"TREEVIEW_BOX", c.box}}).look), int(c.look))
            << c.style << "/" << c.box;
    // Each state has its own image setting, and one that is not set leaves an empty name in its
    // slot instead of borrowing another state's image.
    const TreeBoxStyle s = box_style_of({{"TREEVIEW_BOX_IMAGE_EXPANDED", "e.bmp"},
                                         {"TREEVIEW_BOX_IMAGE_COLLAPSED_HOVER", "ch.bmp"}});
    EXPECT_EQ(s.images[kBoxExpanded], "e.bmp");
    EXPECT_EQ(s.images[kBoxCollapsedHover], "ch.bmp");
    EXPECT_EQ(s.images[kBoxCollapsed], "");
}

// What tells the states and looks apart: the plus's upright stroke only on
// a collapsed box, corners only on a square one, a hollow pointer for the
// collapsed triangle and a filled corner for the expanded one, another
// colour under the mouse.
TEST(TreeBoxes, DrawnBoxesShowTheirStateAndLook) {
    // The pixels lie row by row, so (x, y) is at y * n + x. Each is a 32-bit value with alpha in
    // the top byte, so 0xFF000000 is opaque black and an alpha of 0 counts as not drawn.
    const int n = kTreeBoxSide, mid = n / 2;
    const auto at = [n](const std::vector<std::uint32_t> &p, int x, int y) { return p[size_t(y * n + x)]; };
    const auto opaque = [](std::uint32_t p) { return (p >> 24) != 0; };
    // The pixel (mid, 2) lies on the upright stroke and (2, mid) on the level one. A closed box
    // has the upright stroke in black and an open box does not, while the open box keeps its level
    // stroke.
    for (TreeBoxLook look : {TreeBoxLook::kSquare, TreeBoxLook::kRound, TreeBoxLook::kBitmap}) {
        const auto closed = tree_box_pixels(look, kBoxCollapsed), open = tree_box_pixels(look, kBoxExpanded);
        ASSERT_EQ(closed.size(), size_t(n * n));
        EXPECT_EQ(at(closed, mid, 2), 0xFF000000u) << int(look);
        EXPECT_NE(at(open, mid, 2), 0xFF000000u) << int(look);
        EXPECT_EQ(at(open, 2, mid), 0xFF000000u) << int(look);
        EXPECT_EQ(opaque(at(closed, 0, 0)), look != TreeBoxLook::kRound) << int(look);
        EXPECT_TRUE(opaque(at(closed, 0, mid))) << int(look);
        // (0, mid) lies on the left border, which round boxes draw as well, so the hover colour
        // can be compared there for all three looks.
        EXPECT_NE(at(tree_box_pixels(look, kBoxCollapsedHover), 0, mid), at(closed, 0, mid)) << int(look);
    }
    const auto closed = tree_box_pixels(TreeBoxLook::kTriangle, kBoxCollapsed);
    const auto open = tree_box_pixels(TreeBoxLook::kTriangle, kBoxExpanded);
    EXPECT_EQ(at(closed, mid, mid), 0xFFFFFFFFu);  // hollow
    // The pointer's left edge is at x = 2 and its tip at x = mid + 2. The pixels just beyond, (mid
    // + 3, mid) and (3, 0), must stay clear, which pins down the slope as well as the size.
    EXPECT_TRUE(opaque(at(closed, 2, 0)) && opaque(at(closed, mid + 2, mid)));
    EXPECT_FALSE(opaque(at(closed, mid + 3, mid)) || opaque(at(closed, 3, 0)));
    // The expanded triangle fills towards the lower right and ends one pixel short of the box's
    // edge: (n - 2, n - 2) is drawn, (n - 1, n - 1) is not.
    EXPECT_TRUE(opaque(at(open, n - 2, n - 2)));
    EXPECT_FALSE(opaque(at(open, 2, 2)) || opaque(at(open, n - 1, n - 1)));
    EXPECT_NE(at(tree_box_pixels(TreeBoxLook::kTriangle, kBoxExpandedHover), n - 2, n - 2), at(open, n - 2, n - 2));
}

}  // namespace
