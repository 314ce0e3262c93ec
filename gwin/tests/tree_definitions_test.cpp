// Tree definition lines and files (fields by the settings, runs of commas,
// the messages naming the first bad line, a file read in blocks) and the
// tree control's own bookkeeping (numbers kept once, children under their
// parent, search by number, UID and path, labels split at "#").
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gwin/startup/panel_settings.h"
#include "gwin/trees/tree_definitions.h"
#include "gwin/trees/tree_model.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "recording_shell.h"

namespace {

// The lines printed so far, each ended by a newline.
std::string text_of(OutputCapture &capture) {
    std::string out;
    for (const std::string &l : capture.lines()) out += l + "\n";
    return out;
}

// The panel settings and the shell pointer are shared by the process, so they are put back around
// each test.
class TreeDefinitions : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        panel_settings() = PanelSettings();
        gwin_set_shell(&shell_);
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir_ = "/tmp/velko_tree_test_" + std::to_string(getpid());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // shell_ is destroyed with the fixture, so the global pointer must be cleared before that.
        gwin_set_shell(nullptr);
        panel_settings() = PanelSettings();
        std::filesystem::remove_all(dir_);
    }
    std::string write(const std::string &name, const std::string &text) {
        const std::string path = dir_ + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, so the text is on disk
        // when the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    RecordingShell shell_;
    std::string dir_;
};

// A run of commas separates like a single one, so "5,,0,,,Parts,-" reads as "5,0,Parts,-" and an
// empty field has to be written as "-". A label that starts with "-", such as "-none", also ends
// up empty.
TEST_F(TreeDefinitions, LinesAreParsedByTheFieldsTheSettingsSwitchOn) {
    struct Case {
        const char *line;
        // The four switches are the menu, the icon, the drag and drop command and the UID, in the
        // order their fields follow the command on the line.
        TreeLineFields fields;
        // Goes into the message as it is, counted from 0; with -1 the message leaves out the line.
        int line_number;
        const char *message;  // empty: the line parses
        int number, parent;
        // With all four fields on, "pic" becomes "pic.bmp", "drop" becomes "!drop.cmd", and the
        // 19-letter UID is cut to its first 16.
        const char *label, *command, *menu, *icon, *drag_drop, *uid;
    } const cases[] = {
        {"5,0,Parts,-", {}, 0, "", 5, 0, "Parts", "", "", "", "", ""},
        {"5,,0,,,Parts,-", {}, 0, "", 5, 0, "Parts", "", "", "", "", ""},
        {"6,5,-none,run.cmd", {}, 0, "", 6, 5, "", "run.cmd", "", "", "", ""},
        {"7,5,Sub#more,run,ctx,pic,drop,ABCDEFGHIJKLMNOPQRS", {1, 1, 1, 1}, 0, "", 7, 5, "Sub#more", "run", "ctx",
         "pic.bmp", "!drop.cmd", "ABCDEFGHIJKLMNOP"},
        {"8,0,Top,-,-,-,-,-", {1, 1, 1, 1}, 0, "", 8, 0, "Top", "", "", "", "", ""},
        {"5,0,Top", {}, 3, "Error in creating the tree structure; possible wrong definition at line 3.\n", 0, 0, "", "", "", "", "", ""},
        {"5,0,Top,-", {0, 1, 0, 0}, 0, "Error missing icon name in tree definition at line 0.\n", 0, 0, "", "", "", "", "", ""},
        {"5,0,Top,-", {1, 0, 0, 0}, 0, "Error missing context menu in tree definition at line 0.\n", 0, 0, "", "", "", "", "", ""},
        {"5,0,Top,-,m", {1, 0, 1, 0}, 0, "Error missing drag 'n drop callback in tree definition at line 0.\n", 0, 0, "", "", "", "", "", ""},
        {"5,0,Top,-", {0, 0, 0, 1}, -1, "Error missing node UID in tree definition\n", 0, 0, "", "", "", "", "", ""},
        {"", {}, -1, "Error in creating the tree structure; possible wrong definition\n", 0, 0, "", "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        OutputCapture out;
        TreeNodeRecord n;
        const int ok = parse_tree_line(c.line, c.fields, c.line_number, &n);
        EXPECT_EQ(text_of(out), c.message) << c.line;
        EXPECT_EQ(ok, *c.message ? 0 : 1) << c.line;
        // A refused line has no fields to compare; the zeros and empty strings in its row just
        // fill the table.
        if (!ok) continue;
        EXPECT_EQ(n.number, c.number) << c.line;
        EXPECT_EQ(n.parent, c.parent) << c.line;
        EXPECT_EQ(n.label, c.label) << c.line;
        EXPECT_EQ(n.command, c.command) << c.line;
        EXPECT_EQ(n.menu, c.menu) << c.line;
        EXPECT_EQ(n.icon, c.icon) << c.line;
        EXPECT_EQ(n.drag_drop, c.drag_drop) << c.line;
        EXPECT_EQ(n.uid, c.uid) << c.line;
    }
}

// One bad line empties the whole result, even when the lines before it parsed.
TEST_F(TreeDefinitions, AFileIsParsedWholeOrNotAtAll) {
    OutputCapture out;
    std::vector<std::string> lines;
    int growths = 0, status = 0;
    // The carriage return is stripped with the line feed, and the last line counts although no
    // line feed ends it.
    GUI_read_definition_lines(write("good.dat", "5,0,Top,-\r\n6,5,Sub,-"), &lines, kTreeLinesBlock, &growths, &status);
    EXPECT_EQ(lines, (std::vector<std::string>{"5,0,Top,-", "6,5,Sub,-"}));
    std::vector<TreeNodeRecord> nodes;
    EXPECT_EQ(GUI_parse_tree_lines(lines, &nodes), 1);
    EXPECT_EQ(nodes.size(), 2u);

    // The read replaces the earlier lines. "7,5" therefore has index 2, the number in the message;
    // the equally short "8,0" after it is not reported.
    GUI_read_definition_lines(write("bad.dat", "5,0,Top,-\n6,5,Sub,-\n7,5\n8,0\n"), &lines, kTreeLinesBlock, &growths,
                              &status);
    EXPECT_EQ(GUI_parse_tree_lines(lines, &nodes), 0);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(text_of(out), "Error in creating the tree structure; possible wrong definition at line 2.\n");

    // The name is completed with ".dat"; a file that is not there says so.
    out.clear();
    const std::string missing = tree_file_name(dir_ + "/missing");
    EXPECT_EQ(missing, dir_ + "/missing.dat");
    GUI_read_definition_lines(missing, &lines, kTreeLinesBlock, &growths, &status);
    // A status of -1 tells the caller that the file could not be opened.
    EXPECT_EQ(status, -1);
    EXPECT_EQ(text_of(out), "\n Error in opening " + missing + "\n");
}

TEST_F(TreeDefinitions, LongFilesGrowTheBufferByBlocksAndLongLinesAreCut) {
    std::string text;
    for (int i = 1; i <= 600; ++i) text += std::to_string(i) + ",0,N" + std::to_string(i) + ",-\n";
    text += "601,0," + std::string(400, 'L') + "\n";
    std::vector<std::string> lines;
    int growths = 0, status = 0;
    GUI_read_definition_lines(write("long.dat", text), &lines, kTreeLinesBlock, &growths, &status);
    ASSERT_EQ(lines.size(), 601u);
    // The 601 lines do not fit the first block, and one more block is enough.
    EXPECT_EQ(growths, 1);
    EXPECT_EQ(lines.back().size(), size_t(kDefinitionLineMax));
    std::vector<TreeNodeRecord> nodes;
    EXPECT_EQ(GUI_parse_tree_lines(lines, &nodes), 0);  // the cut line lost its command field
    // Without the overlong last line, the other 600 parse and go into the tree.
    lines.pop_back();
    EXPECT_EQ(GUI_parse_tree_lines(lines, &nodes), 1);
    TreeModel tree;
    for (const TreeNodeRecord &n : nodes) tree.add(n);
    EXPECT_EQ(tree.size(), 600);
}

// Parent 0 puts a node at the top level. add returns 1 for a new node and 0 for a number already
// there or an unknown parent, such as 99.
TEST(TreeModelTest, NodesAreKeptOnceAndFoundByNumberUidAndPath) {
    TreeModel t;
    auto node = [](int number, int parent, const char *label, const char *uid = "") {
        TreeNodeRecord n;
        n.number = number;
        n.parent = parent;
        n.label = label;
        n.uid = uid;
        return n;
    };
    EXPECT_EQ(t.add(node(1, 0, "Top#the top")), 1);
    EXPECT_EQ(t.add(node(12, 1, "Sub", "U12")), 1);
    EXPECT_EQ(t.add(node(12, 0, "Again")), 0);  // a number it has is ignored
    EXPECT_EQ(t.add(node(13, 99, "Orphan")), 0);
    EXPECT_EQ(t.add(node(14, 12, "Leaf")), 1);
    // Nodes 1, 12 and 14 are in; the second 12 and the orphan 13 left no trace.
    EXPECT_EQ(t.size(), 3);
    EXPECT_EQ(t.node(1)->shown, "Top");
    EXPECT_EQ(t.node(1)->extra, "the top");
    struct Case {
        int mode;
        const char *key, *separator;
        int found;
    } const cases[] = {
        {kTreeByNumber, "12", "/", 12}, {kTreeByNumber, "13", "/", 0},   {kTreeByUid, "U12", "/", 12},
        {kTreeByUid, "", "/", 0},       {kTreeByPath, "Top/Sub", "/", 12}, {kTreeByPath, "Top/Sub/Leaf", "/", 14},
        {kTreeByPath, "Top\\Sub", "\\", 12}, {kTreeByPath, "Top/Nope", "/", 0}, {kTreeByPath, "Sub", "/", 0},
    };
    // 0 means not found. An empty UID finds nothing, although nodes 1 and 14 have an empty one,
    // and a path has to start at the top level, so "Sub" alone fails. Paths use the shown text:
    // "Top", not "Top#the top".
    for (const Case &c : cases) EXPECT_EQ(t.find(c.mode, c.key, c.separator), c.found) << c.key;
    EXPECT_EQ(t.set(12, kTreeLabel, "Renamed#x"), 1);
    // The path follows the new label at once, without the part after the "#".
    EXPECT_EQ(t.find(kTreeByPath, "Top/Renamed", "/"), 12);
    EXPECT_EQ(t.remove(12), 1);  // its leaf goes with it
    // Removing 12 takes its child 14 along, so of three nodes one is left.
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.node(14), nullptr);
    // A removed number is free again, unlike the repeated 12 refused earlier.
    EXPECT_EQ(t.add(node(12, 1, "Back")), 1);
}

}  // namespace
