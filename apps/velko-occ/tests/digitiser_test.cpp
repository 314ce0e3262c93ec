// The digitiser statements typed into the running program, their tablet
// positions given as clicks in graphics window 1 (the program reads no
// tablet device: the tablet's positions are locator events): menu tables
// mounted, overlapping and removed with their texts still reachable, the
// pad taken from a key file, an area calibrated from a command file and a
// tablet point mapped through it, and a set-up saved, loaded and carried
// over to a new registration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/input/input_levels.h"
#include "commands/files/digitiser/digitiser_setup.h"
#include "commands/gui/keyboard_readers.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/picking/command_input.h"
#include "graphics/picking/tablet.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

class Digitiser : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        char folder[] = "/tmp/velko-digitiser-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder_.c_str()), 0);
        digitiser_reset();
        keyboard_reader_state().poll_mode = 0;
        const double origin[3] = {0, 7, 7};
        smt_vec_set_cc(origin);
        scripted_input_start();
        set_iferr(0);
    }
    void TearDown() override {
        bridge_enter_line("DIGITIZE off");
        digitiser_reset();
        keyboard_reader_state().poll_mode = 0;
        scripted_input_stop();
        ASSERT_EQ(chdir("/tmp"), 0);
        for (const char *f : {"menu.tab", "other.tab", "keys.tab", "cal.cmd", "setup.dig"})
            std::remove((folder_ + "/" + f).c_str());
        rmdir(folder_.c_str());
    }
    void write(const char *name, const std::string &text) { std::ofstream(folder_ + "/" + name) << text; }
    // A tablet position (pipeline pixels, y upward) clicked.
    static void tap(int x, int y) { scripted_clicks().push_back({x, window_extent().ymax - y, 1}); }
    // The three reference points of a rectangle: origin, along its axis,
    // across it.
    static void frame(int x, int y, int width, int height) {
        tap(x, y);
        tap(x + width, y);
        tap(x + width / 2, y + height);
    }
    // The text of a menu cell as the keyboard readers reach it.
    static std::string cell_text(int px, int py) {
        const TabletTables &t = tablet_tables();
        int cell = 0;
        const int area = find_hot_area(px, py, &cell);
        if (area < 1 || cell < 1) return "(none)";
        const int entry = t.area_fields[area - 1][cell - 1];
        if (entry < 1) return "(empty)";
        const size_t at = size_t(entry + t.area_text_base[area - 1]) - 1;
        return std::string(reinterpret_cast<const char *>(&t.text_store[at + 1]), t.text_store[at]);
    }
    std::string folder_;
};

TEST_F(Digitiser, MenuTablesAreMountedRefusedWhenOverlappingAndRemovedWithTheOthersIntact) {
    write("menu.tab", "# first table\n1 'LINE;'\n2 =\n16 SHOW\n");
    write("other.tab", "16 ZOOM\n20 \"quoted\"\n");
    frame(100, 100, 100, 80);
    bridge_enter_line("MOUNT menu");
    frame(300, 100, 100, 80);
    bridge_enter_line("MOUNT other");
    ASSERT_EQ(digitiser_state().setup.table_count, 2);
    EXPECT_EQ(cell_text(101, 101), "SHOW");  // row along the axis: cells 16..20
    EXPECT_EQ(cell_text(101, 79 + 100), "LINE\r");
    EXPECT_EQ(cell_text(121, 179), "LINE\r");  // "=": the same text
    EXPECT_EQ(cell_text(399, 101), "'quoted'");

    // A third table whose corner lies inside the first is refused.
    OutputCapture out;
    frame(150, 150, 100, 80);
    set_iferr(0);
    bridge_enter_line("MOUNT menu");
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(digitiser_state().setup.table_count, 2);
    EXPECT_NE(out.text().find("overlaps another menu table"), std::string::npos) << out.text();

    // Removing the first table keeps the second's texts reachable.
    tap(110, 110);
    bridge_enter_line("REMOVE m");
    ASSERT_EQ(digitiser_state().setup.table_count, 1);
    EXPECT_EQ(cell_text(301, 101), "ZOOM");
    EXPECT_EQ(cell_text(399, 101), "'quoted'");
    EXPECT_EQ(cell_text(101, 101), "(none)");
    EXPECT_EQ(digitiser_state().setup.pool_used, 5 + 9);

    // A protected command file cannot be read as a table; with 20 tables
    // no further one is mounted (and no points are asked for).
    const struct {
        const char *file_text;
        int tables;
        const char *said;
    } refusals[] = {
        {"#!velko-protected\nxyz\n", 1, ""},
        {"1 LINE\n", 20, "tables at most: 20"},
    };
    for (const auto &r : refusals) {
        write("menu.tab", r.file_text);
        digitiser_state().setup.table_count = r.tables;
        OutputCapture refused;
        set_iferr(0);
        bridge_enter_line("MOUNT menu");
        EXPECT_EQ(get_iferr(), 3) << r.file_text;
        EXPECT_EQ(digitiser_state().setup.table_count, r.tables) << r.file_text;
        EXPECT_NE(refused.text().find(r.said), std::string::npos) << refused.text();
        EXPECT_EQ(refused.text().find("Point at the origin"), std::string::npos) << refused.text();
    }
}

TEST_F(Digitiser, ThePadFromAKeyFileGivesItsKeysToTheKeyboardReaders) {
    write("keys.tab", "71 a\n72 =\n80 \"65\n1 z\n99 x\n");
    OutputCapture out;
    frame(500, 100, 200, 160);
    bridge_enter_line("PAD t=keys");
    const TabletTables &t = tablet_tables();
    ASSERT_TRUE(t.has_main_menu);
    EXPECT_EQ(t.pad_chars[find_main_menu_cell(505, 105)], 'a');   // first key along the axis
    EXPECT_EQ(t.pad_chars[find_main_menu_cell(525, 105)], 'a');   // 72 "="
    EXPECT_EQ(t.pad_chars[find_main_menu_cell(699, 105)], 'A');   // 80
    EXPECT_EQ(t.pad_chars[find_main_menu_cell(505, 255)], 'z');   // 1: the far row
    EXPECT_EQ(t.pad_chars[find_main_menu_cell(545, 105)], ' ');   // not in the file
    EXPECT_NE(out.text().find("Key number out of range in the line: 99 x"), std::string::npos) << out.text();
    EXPECT_NE(out.text().find("Pad defined"), std::string::npos);

    bridge_enter_line("DIGITIZE on");
    EXPECT_EQ(keyboard_reader_state().poll_mode, 1);
    EXPECT_TRUE(t.configured);
    bridge_enter_line("DIGITIZE off");
    EXPECT_EQ(keyboard_reader_state().poll_mode, 0);
}

TEST_F(Digitiser, ThePadKeyByKeyAndButtonTextsOnKeysAndMenuBoxes) {
    // In a command file PAD's answers are the lines after it: "y" places
    // the pad, then each pointed key's character; a point off the pad ends.
    write("cal.cmd", "PAD\ny\nq\n\"66\n");
    frame(500, 100, 200, 160);
    tap(505, 105);  // key 71
    tap(699, 259);  // key 10: the far row's last column
    tap(800, 105);  // off the pad
    bridge_enter_line("DO cal");
    const TabletTables &t = tablet_tables();
    EXPECT_EQ(t.pad_chars[71], 'q');
    EXPECT_EQ(t.pad_chars[10], 'B');
    EXPECT_EQ(t.pad_chars[72], ' ');

    write("menu.tab", "1 LINE\n2 =\n16 SHOW\n20 ZOOM\n");
    frame(100, 100, 100, 80);
    bridge_enter_line("MOUNT menu");
    const struct {
        const char *words;
        int x, y;
    } buttons[] = {
        {"BUTTON \"65", 505, 105},          // a pad key's code
        {"BUTTON x", 525, 105},              // a pad key's letter
        {"BUTTON SHOW ALL ITEMS", 101, 101}, // a longer text for cell 16
        {"BUTTON ARC", 101, 179},            // cell 1 shares its text with 2: 2 keeps it
        {"BUTTON FIT", 141, 101},            // cell 18 had none
    };
    for (const auto &b : buttons) {
        tap(b.x, b.y);
        bridge_enter_line(b.words);
    }
    EXPECT_EQ(t.pad_chars[71], 'A');
    EXPECT_EQ(t.pad_chars[72], 'x');
    EXPECT_EQ(cell_text(101, 101), "SHOW ALL ITEMS");
    EXPECT_EQ(cell_text(101, 179), "ARC");
    EXPECT_EQ(cell_text(121, 179), "LINE");
    EXPECT_EQ(cell_text(141, 101), "FIT");
    EXPECT_EQ(cell_text(199, 101), "ZOOM");
    // A point in no box.
    set_iferr(0);
    tap(50, 50);
    bridge_enter_line("BUTTON LOST");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(Digitiser, AnAreaCalibratedFromACommandFileMapsTabletPointsIntoTheModel) {
    // Area type 1 (model X, Y); the points at pixels (310,110) and
    // (410,160) are the model points (0,0) and (200,100): scale 2, no turn.
    write("cal.cmd", "POSITION\n1\n0, 0\nno\n200 100\n");
    frame(300, 100, 200, 200);
    tap(310, 110);
    tap(410, 160);
    bridge_enter_line("DO cal");
    ASSERT_EQ(digitiser_state().setup.area_count, 1) << get_iferr();
    const DigitiserArea &a = digitiser_state().setup.areas[0];
    EXPECT_EQ(a.type, 1);
    EXPECT_NEAR(a.model_x, -20, 1e-9);
    EXPECT_NEAR(a.model_y, -20, 1e-9);
    EXPECT_NEAR(a.model_width, 400, 1e-9);

    // Before digitising is on a tablet point is refused, and never echoed
    // as a point.
    {
        OutputCapture out;
        const int typed = 1;
        double q[3] = {0, 0, 0};
        set_ifyes(0);
        tap(360, 130);
        input_point_echo(&typed, q);
        EXPECT_NE(get_ifyes(), 1);
        EXPECT_EQ(get_iferr(), 3);
        EXPECT_NE(out.text().find("No digitizing tablet is configured"), std::string::npos) << out.text();
        EXPECT_EQ(out.text().find("Point"), std::string::npos) << out.text();
        click_script_reset();
        gwin_set_event_pump(scripted_pump);
    }
    bridge_enter_line("DIGITIZE on");
    {
        OutputCapture out;
        const int typed = 1;
        double q[3] = {0, 0, 0};
        tap(360, 130);
        input_point_echo(&typed, q);
        EXPECT_EQ(get_ifyes(), 1);
        EXPECT_NEAR(q[0], 100, 1e-9);
        EXPECT_NE(out.text().find("Point"), std::string::npos) << out.text();
    }
    const struct {
        int x, y;
        int key;
        double mx, my;
    } cases[] = {
        {360, 130, ' ', 100, 40},
        {300, 100, ' ', -20, -20},
        {600, 130, 'F', 0, 0},  // in no area: no point
    };
    for (const auto &c : cases) {
        tap(c.x, c.y);
        double p[3] = {0, 0, 0};
        set_ifyes(0);
        const int key = input_point_command(p);
        EXPECT_EQ(key, c.key) << c.x << "," << c.y;
        if (c.key == 'F') {
            EXPECT_EQ(get_ifyes(), -1);
            continue;
        }
        EXPECT_EQ(get_ifyes(), 1);
        EXPECT_NEAR(p[0], c.mx, 1e-9);
        EXPECT_NEAR(p[1], c.my, 1e-9);
        EXPECT_EQ(p[2], 7);  // the current point's depth
    }
    // The cancel key is no point either.
    scripted_clicks().push_back({360, window_extent().ymax - 130, 0, 'F'});
    double p[3];
    EXPECT_EQ(input_point_command(p), 'F');
}

TEST_F(Digitiser, TheKeyboardDialogueAsksAgainUntilItsAnswersFit) {
    // Area type 2 (model X, Z): pixels (610,410) and (660,460) are the
    // model points (0,0) and (50,50): scale 1.
    frame(600, 400, 100, 100);
    tap(610, 410);
    tap(660, 460);
    OutputCapture out;
    // Each answer line meets the prompt that is due.
    const struct {
        const char *line;
        const char *prompt_after;
    } answers[] = {
        {"POSITION", "Area type"},
        {"4", "Area type"},  // no such type: asked again
        {"2", "Model X, Z of the point"},
        {"0", "Model X, Z of the point"},  // one number: asked again
        {"0, 0", "Model X, Z of the point"},  // now for the second point
    };
    for (const auto &a : answers) {
        bridge_enter_line(a.line);
        const std::string prompt = cmd_current_prompt();
        EXPECT_EQ(prompt.rfind(a.prompt_after, 0), 0u) << a.line << ": " << prompt;
    }
    bridge_enter_line("50 50");
    EXPECT_EQ(std::string(cmd_current_prompt()).find("Model"), std::string::npos) << cmd_current_prompt();
    ASSERT_EQ(digitiser_state().setup.area_count, 1) << out.text();
    const DigitiserArea &a = digitiser_state().setup.areas[0];
    EXPECT_EQ(a.type, 2);
    EXPECT_NEAR(a.model_x, -10, 1e-9);
    EXPECT_NEAR(a.model_y, -10, 1e-9);
    EXPECT_NE(out.text().find("Give the second point"), std::string::npos) << out.text();
    EXPECT_NE(out.text().find("Area calibrated"), std::string::npos) << out.text();
    // The dialogue is over: the next line is a statement again.
    bridge_enter_line("DIGITIZE on");
    EXPECT_TRUE(tablet_tables().configured);
    tap(630, 420);
    double p[3] = {0, 0, 0};
    EXPECT_EQ(input_point_command(p), ' ');
    EXPECT_NEAR(p[0], 20, 1e-9);  // model X
    EXPECT_NEAR(p[1], 7, 1e-9);   // kept: the current point's y
    EXPECT_NEAR(p[2], 10, 1e-9);  // model Z
}

TEST_F(Digitiser, PositionIInACommandFileTakesTheDialoguesAnswersFromTheLinesAfterIt) {
    // Type 7 is asked again, as at the keyboard; the file goes on after.
    write("cal.cmd", "POSITION i\n7\n1\n0, 0\n200 100\nTELL 'after'\n");
    frame(300, 100, 200, 200);
    tap(310, 110);
    tap(410, 160);
    OutputCapture out;
    bridge_enter_line("DO cal");
    EXPECT_EQ(digitiser_state().setup.area_count, 1) << out.text();
    EXPECT_NE(out.text().find("Area calibrated\nafter"), std::string::npos) << out.text();
    EXPECT_NEAR(digitiser_state().setup.areas[0].model_width, 400, 1e-9);
}

TEST_F(Digitiser, ASavedSetUpLoadsBackAndFollowsANewRegistration) {
    write("menu.tab", "16 SHOW\n");
    frame(100, 100, 100, 80);
    bridge_enter_line("MOUNT menu");
    frame(0, 0, 400, 300);  // the registration saved with the set-up
    OutputCapture out;
    bridge_enter_line("PRESERVE setup");
    EXPECT_NE(out.text().find("setup.dig written"), std::string::npos) << out.text();
    bridge_enter_line("REMOVE all");
    ASSERT_EQ(digitiser_state().setup.table_count, 0);

    bridge_enter_line("DIGITIZE setup");
    ASSERT_EQ(digitiser_state().setup.table_count, 1);
    EXPECT_EQ(digitiser_state().setup.tables[0].rect.x, 100);
    EXPECT_EQ(cell_text(101, 101), "SHOW");

    // The digitiser moved by (50, 20): the table follows.
    frame(50, 20, 400, 300);
    bridge_enter_line("DIGITIZE setup, r");
    EXPECT_EQ(digitiser_state().setup.tables[0].rect.x, 150);
    EXPECT_EQ(digitiser_state().setup.tables[0].rect.y, 120);
    EXPECT_EQ(cell_text(151, 121), "SHOW");
    // The stored registration is not replaced.
    EXPECT_EQ(digitiser_state().registration.x, 0);
}

}  // namespace
