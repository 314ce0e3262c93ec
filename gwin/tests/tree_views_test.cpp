// Tree views of panel buttons (kind 300): a definition file builds its nodes
// when the control is made, all of them or none; single nodes added and
// removed; nodes found by UID, number or path and changed; the insert
// dispatcher's refusals.
#include <gtest/gtest.h>

#include "gwin/startup/panel_settings.h"
#include "gwin/panels/control_ops.h"
#include "gwin/trees/tree_views.h"
#include "panel_fixture.h"

namespace {

// Resets the shared panel settings before and after each test, because tests switch on tree_icons
// or tree_uid and a value left behind would change how the next definition file is read. The tests
// act through the GUI_ calls on panel 1, button 3, and check the result in the shell's tree model
// and its recorded calls.
class TreeViews : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel_settings() = PanelSettings();
    }
    void TearDown() override {
        panel_settings() = PanelSettings();
        PanelTest::TearDown();
    }
    // Panel 1 with a tree view as button 3, made from the file; its window.
    WindowHandle tree(const std::string &file) {
        make_panel(1);
        GUI_button_slot(1, 3)->kind = kTreeViewKind;
        const WindowHandle w = GUI_create_button(1, 10, 10, 200, 300, kTreeViewKind, file, 3, 0, 0);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a handle. After a failure here the test carries on with kNoWindow.
        EXPECT_NE(w, kNoWindow);
        return w;
    }
    // A window without a tree counts as 0, the same as a tree with no nodes.
    int nodes(WindowHandle w) const {
        const TreeModel *t = shell_.tree(w);
        return t ? t->size() : 0;
    }
    // Takes the expected text from the message table, so a reworded message does not break the
    // tests. The buffer starts empty, so a lookup that writes nothing gives an empty string.
    static std::string message(int group, int number) {
        char text[256] = "";
        get_message_text_by_value(group, number, text);
        return text;
    }
};

TEST_F(TreeViews, ADefinitionFileBuildsItsNodesOrNone) {
    // Each line gives node number, parent number and text first; parent 0 makes a top-level node,
    // so 6 hangs under 5.
    write_file("twonodes.dat", "5,0,Top,-\n6,5,Sub,-\n");
    {
        OutputCapture out;
        const WindowHandle w = tree("twonodes");
        EXPECT_EQ(nodes(w), 2);
        EXPECT_EQ(shell_.tree(w)->node(6)->record.parent, 5);
        EXPECT_EQ(shell_.calls_of("add_tree_node").size(), 2u);
        EXPECT_TRUE(out.lines().empty());
    }
    // The second half makes panel 1 again, and the two add_tree_node calls recorded so far would
    // fail its check for none.
    GUI_reset_panels();
    shell_.calls.clear();
    // With tree_icons on, the same file lacks a field, and the message counts its lines from 0.
    // That no add_tree_node was recorded shows the refusal comes before the first node reaches the
    // shell.
    panel_settings().tree_icons = 1;
    OutputCapture out;
    const WindowHandle w = tree("twonodes.dat");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"Error missing icon name in tree definition at line 0."}));
    EXPECT_EQ(nodes(w), 0);
    EXPECT_TRUE(shell_.calls_of("add_tree_node").empty());
}

TEST_F(TreeViews, SingleNodesAreAddedAndRemoved) {
    write_file("top.dat", "1,0,Top,-\n");
    const WindowHandle w = tree("top");
    // Starts at a value that is neither success (0) nor refusal (-1), so the call must really
    // write it.
    int status = 1;
    GUI_add_tree_node(1, 3, "2,1,Child,-", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nodes(w), 2);
    OutputCapture out;
    GUI_add_tree_node(1, 3, "3,1", &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"Error in creating the tree structure; possible wrong definition"}));
    // Node 2 is a child of node 1 and goes with it, which takes the count from 2 to 0.
    GUI_delete_tree_node(1, 3, 1);
    EXPECT_EQ(nodes(w), 0);
    // A button that is no tree view is refused.
    out.clear();
    GUI_add_tree_node(1, 4, "2,1,Child,-", &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Button 4 of panel 1 is not a tree view."}));
}

TEST_F(TreeViews, NodesAreFoundByUidNumberOrPathAndChanged) {
    // Must be set before the tree is made: it is what lets the file's fifth field count as a UID.
    panel_settings().tree_uid = 1;
    write_file("keys.dat", "1,0,Top,-,ABCDEFGHIJKLMNOP\n12,1,Sub,-,-\n");
    const WindowHandle w = tree("keys");
    // The first character of the key picks the search: % for a UID, $ for a node number, anything
    // else is a path of node texts joined by slashes. A to P is exactly 16 characters and fits;
    // the added Q makes 17 and is refused.
    struct Case {
        const char *key;
        int changed;
        const char *message;  // empty: none
    } const cases[] = {
        {"%ABCDEFGHIJKLMNOP", 1, ""},
        {"%ABCDEFGHIJKLMNOPQ", 0, "(W) UID too long. Maximum len is 16!"},
        {"$12", 1, ""},
        {"Top/Sub", 1, ""},
        {"Top/Nope", 0, "(W) Node not found. Search for [Top/Nope] failed!"},
    };
    for (const Case &c : cases) {
        // The error state outlasts a call: without this the 3 from the overlong UID would still be
        // there for "$12", which expects 0.
        set_iferr_state(0);
        OutputCapture out;
        EXPECT_EQ(GUI_change_tree_node(1, 3, c.key, "", "", "", "", "", "", 0), c.changed) << c.key;
        EXPECT_EQ(out.lines().empty() ? std::string() : out.lines()[0], c.message) << c.key;
        EXPECT_EQ(get_iferr(), *c.message ? 3 : 0) << c.key;
    }
    shell_.calls.clear();
    // Three of the six strings are filled, hence three set_tree_node calls. The shown text stops
    // before the #.
    EXPECT_EQ(GUI_change_tree_node(1, 3, "$12", "Renamed#note", "", "", "run", "", "!drop", 0), 1);
    EXPECT_EQ(shell_.calls_of("set_tree_node").size(), 3u);  // the empty attributes are left alone
    const TreeModel::Node *n = shell_.tree(w)->node(12);
    EXPECT_EQ(n->shown, "Renamed");
    EXPECT_EQ(n->record.command, "run");
    EXPECT_EQ(n->record.drag_drop, "!drop");
}

TEST_F(TreeViews, AFoundNodeIsSelectedQuietlyOnlyWhenAsked) {
    write_file("pick.dat", "1,0,Top,-\n12,1,Sub,-\n");
    const WindowHandle w = tree("pick");
    // The rows build on each other: the last expects 1 because "Top" was selected in the row
    // before.
    struct Case {
        const char *key;
        int option;
        int selected;       // the tree's selected node afterwards
        const char *call;   // the selection request, empty: none
    } const cases[] = {
        {"$12", 0, 12, "select_tree_node"},
        {"Top", 1, 1, "select_tree_node"},
        {"Top/Nope", 0, 1, ""},  // not found: the selection stays
    };
    for (const Case &c : cases) {
        shell_.calls.clear();
        OutputCapture out;
        GUI_change_tree_node(1, 3, c.key, "", "", "", "", "", "", c.option);
        EXPECT_EQ(shell_.tree(w)->selected(), c.selected) << c.key;
        const auto calls = shell_.calls_of("select_tree_node");
        // ASSERT, because calls[0] is read below and must exist.
        ASSERT_EQ(calls.size(), *c.call ? 1u : 0u) << c.key;
        if (*c.call) {
            EXPECT_EQ(calls[0].find(" quiet") != std::string::npos, c.option == 1) << calls[0];
        }
    }
    // Node 1 is the selected one by now, so removing it must also drop the selection to 0.
    GUI_delete_tree_node(1, 3, 1);
    EXPECT_EQ(shell_.tree(w)->selected(), 0);
}

TEST_F(TreeViews, FreezingANodeTakesTheNodesUnderIt) {
    write_file("frz.dat", "1,0,Top,-\n2,1,Sub,-\n3,2,Leaf,-\n4,0,Other,-\n");
    const WindowHandle w = tree("frz");
    GUI_button_slot(1, 4)->kind = 1;
    // One digit for each of nodes 1 to 4, 1 for enabled: "1001" means 2 and 3 are frozen.
    const auto enabled = [&] {
        std::string e;
        for (int n = 1; n <= 4; ++n) e += shell_.tree(w)->node(n)->enabled ? '1' : '0';
        return e;
    };
    // The state carries over from row to row. Freezing 1 gives "0001", as node 4 is a top-level
    // node of its own; releasing 2 then frees 2 and 3 but not their parent, giving "0111".
    struct Case {
        int freeze, button, node;
        const char *enabled;
        const char *message;  // empty: none
    } const cases[] = {
        {1, 3, 2, "1001", ""},
        {1, 3, 99, "1001", ""},  // a node the tree does not hold changes nothing
        {1, -1, 1, "0001", ""},  // every button of the panel: only its trees have nodes
        {0, 3, 2, "0111", ""},
        {0, -1, 1, "1111", ""},
        {1, 4, 2, "1111", "(E) Button 4 of panel 1 is not a tree view."},
    };
    for (const Case &c : cases) {
        OutputCapture out;
        GUI_freeze_controls(c.freeze, 0, 0, 1, c.button, c.node);
        EXPECT_EQ(enabled(), c.enabled) << c.freeze << " " << c.button << " " << c.node;
        EXPECT_EQ(out.lines().empty() ? std::string() : out.lines()[0], c.message) << c.button << " " << c.node;
        // The check above reads just the first line, so a second message would otherwise go
        // unnoticed.
        EXPECT_LE(out.lines().size(), 1u);
    }
}

TEST_F(TreeViews, TheInsertDispatcherRefusesWhatFails) {
    write_file("base.dat", "1,0,Top,-\n");
    write_file("more.dat", "2,1,More,-\n");
    const WindowHandle w = tree("base");
    set_iferr_state(0);
    OutputCapture out;
    // Operation 1 adds a node from the string, 3 adds those of a file and 2 deletes the given
    // node: 1 + 1 + 1 - 1 leaves 2 nodes.
    GUI_tree_insert(1, 3, "5,1,Five,-", 10, 1, 0, "", 0);
    GUI_tree_insert(1, 3, "", 0, 3, 0, "more", 0);
    GUI_tree_insert(1, 3, "", 0, 2, 5, "", 0);
    GUI_tree_insert(1, 3, "", 0, 9, 0, "", 0);  // no such operation: nothing
    EXPECT_EQ(nodes(w), 2);
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(get_iferr(), 0);
    GUI_tree_insert(1, 3, "", 0, 3, 0, "absent", 0);
    EXPECT_TRUE(has_line(out, message(3, 63)));
    EXPECT_EQ(get_iferr(), 3);
    out.clear();
    // Output and error state are both cleared so that the refusal of panel 7, which was not made,
    // is seen on its own.
    set_iferr_state(0);
    GUI_tree_insert(7, 3, "5,1,Five,-", 10, 1, 0, "", 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{message(3, 58)}));
    EXPECT_EQ(get_iferr(), 3);
}

}  // namespace
