// The GUI modules as a script reaches them in the program without a
// screen: panels, their controls and the fetched texts; grids and lists;
// the dialogs answered by answers posted ahead (or not at all); the
// function keys; the sounds on the null output; the ribbon that the shell
// does not have.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_shell.h"
#include "gwin/terminal_services.h"
#include "gwin/testing/state_resets.h"
#include "gwin/window_events.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "links/sound/sound_slots.h"
#include "links/testing/sound_testing.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"
#include "scripting/host.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class GuiModules : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        gwin_clear_events(0);
        char folder[] = "/tmp/velko-gui-modules-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(getcwd(saved_cwd_, sizeof saved_cwd_), saved_cwd_);
        ASSERT_EQ(chdir(folder_.c_str()), 0);
    }
    void TearDown() override {
        gwin_clear_events(0);
        gwin_function_keys_reset();
        console({"Panel.destroy(5)", "List.destroy(3)"});
        ASSERT_EQ(chdir(saved_cwd_), 0);
        std::system(("rm -rf '" + folder_ + "'").c_str());
        Scripting::TearDown();
    }
    // A dialog's answer posted ahead: the button (1 OK, 2 Cancel, 6 Yes,
    // 7 No) or, for the text dialogs, 1 with the text typed.
    static void answer(int key, const std::string &text = "") {
        GwinEvent e;
        e.kind = GwinEventKind::kAnswer;
        e.key = key;
        e.text = text;
        gwin_post_event(1, e);
    }
    static bool has(const std::vector<std::string> &lines, const std::string &line) {
        for (const std::string &l : lines)
            if (l == line) return true;
        return false;
    }
    bool exists(const std::string &name) const {
        struct stat st;
        return stat((folder_ + "/" + name).c_str(), &st) == 0;
    }
    std::string folder_;
    char saved_cwd_[4096] = {};
};

// Panel 5 of two rows with a field: the text inserted is the one fetched
// back, and the panel's information holds eight integers, the first its
// state; a panel that never existed reports state 0.
TEST_F(GuiModules, PanelFieldTextComesBackThroughFetch) {
    const auto lines = console({"Panel.create(5, 16, 2, 10, 2, 10, 'Parts', 0.0, 0.0, 0, 1, 0, -999, 0)",
                                "Panel.addButton(5, 1, '1,1,1,8,1,0,1,6,Name:')", "Panel.insert(5, 1, 'bolt')"});
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(value("Panel.fetch(5, 1)"), "'bolt'");
    EXPECT_EQ(value("[type(v) for v in Panel.info(5)] == [int] * 8"), "True");
    EXPECT_NE(value("Panel.info(5)[0]"), "0");
    EXPECT_EQ(value("Panel.info(40)[0]"), "0");
    // A button number out of range is the statement's refusal; nothing is
    // fetched and the text from before does not come back.
    const auto refused = console({"r = Panel.fetch(5, 129)"});
    EXPECT_TRUE(has(refused, "(E) bad parameter")) << refused.front();
    EXPECT_EQ(value("r"), "''");
    // Destroyed, the panel is gone.
    console({"Panel.destroy(5)"});
    EXPECT_EQ(value("Panel.info(5)[0]"), "0");
}

// The statements' own refusals come through, and a refused panel number
// leaves the panel uncreated.
TEST_F(GuiModules, PanelRefusalsAreTheStatementsOwn) {
    const auto lines = console({"Panel.create(97, 16, 2, 10, 2, 10, 'x', 0.0, 0.0, 0, 1, 0, -999, 0)"});
    EXPECT_TRUE(has(lines, "(E) Bad panel identifier"));
    EXPECT_TRUE(has(lines, "(E) Panel id not supplied"));
    EXPECT_EQ(value("Panel.info(97)[0]"), "0");
    // A title longer than the panel keeps is refused whole, and no panel
    // is made under a cut title.
    const auto long_title = console({"Panel.create(5, 16, 2, 10, 2, 10, 'x' * 132, 0.0, 0.0, 0, 1, 0, -999, 0)"});
    EXPECT_TRUE(has(long_title, "(E) Panel.create: the text is longer than 131 characters"));
    EXPECT_EQ(value("Panel.info(5)[0]"), "0");
    // Arguments that do not parse raise, and touch nothing.
    EXPECT_EQ(value("Panel.create(5)"), "<error>");
    PyErr_Clear();
    EXPECT_EQ(value("Panel.info(5)[0]"), "0");
}

// Hiding and showing switch the state the information reports; freezing
// disables one button or every button; a click without a panel or button
// number does nothing.
TEST_F(GuiModules, PanelControlsAreFrozenAndClicked) {
    auto *shell = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
    ASSERT_NE(shell, nullptr);
    console({"Panel.create(5, 16, 4, 20, 4, 20, 'Tools', 0.0, 0.0, 0, 1, 0, -999, 0)",
             "Panel.addButton(5, 1, '1,8,8,80,24,0,1,1,Run:REDRAW')", "Panel.hide(5)"});
    EXPECT_EQ(value("Panel.info(5)[0]"), "2");
    console({"Panel.show(5)"});
    EXPECT_EQ(value("Panel.info(5)[0]"), "1");
    const auto calls_of = [&](const std::string &start) {
        int n = 0;
        for (const std::string &c : shell->calls)
            if (c.compare(0, start.size(), start) == 0) ++n;
        return n;
    };
    struct Case {
        const char *call;
        const char *logged;
        int times;
    } cases[] = {
        {"Panel.freeze(5, 1)", "enable_control panel=5 button=1 0", 1},
        {"Panel.unfreeze(5, 1)", "enable_control panel=5 button=1 1", 1},
        {"Panel.click(5, 1)", "trigger_control panel=5 button=1", 1},
        {"Panel.click(5, 0)", "trigger_control", 0},
        {"Panel.clickColor()", "trigger_control", 0},
        {"Panel.clickColor(b=1)", "trigger_control", 0},
    };
    for (const Case &c : cases) {
        shell->calls.clear();
        console({c.call});
        EXPECT_EQ(calls_of(c.logged), c.times) << c.call;
    }
}

// A grid in a panel: two columns, a row, a cell set and read back; a cell
// given options keeps the empty text; a cell without a row is not touched.
TEST_F(GuiModules, GridCellsAreSetAndFetched) {
    console({"Panel.create(5, 16, 10, 20, 10, 20, 'Grid', 0.0, 0.0, 0, 1, 0, -999, 0)",
             "Grid.create(1, 5, 0, 0, 200, 100, 1, 0, 1)", "Grid.addColumn(1, title='A')",
             "Grid.addColumn(id=1, title='B')", "Grid.addRow(1)", "Grid.setCell(id=1, column=2, row=1, text='x')"});
    EXPECT_EQ(value("Grid.fetch(1, 2, 1)"), "'x'");
    console({"Grid.setCell(id=1, column=1, row=1, text='a', options='o')", "Grid.setCell(id=1, column=2, text='y')"});
    EXPECT_EQ(value("Grid.fetch(1, 1, 1)"), "''");
    EXPECT_EQ(value("Grid.fetch(1, 2, 1)"), "'x'");
    // Deleting the first column moves the second into its place.
    console({"Grid.delete(1, column=1)"});
    EXPECT_EQ(value("Grid.fetch(1, 1, 1)"), "'x'");
    console({"Grid.destroy(1)"});
}

// A list window written to a file holds the item added; a negative
// position to delete is the statement's refusal.
TEST_F(GuiModules, ListItemsReachTheDumpFile) {
    std::ofstream(folder_ + "/items.lst") << "zero\n";
    console({"List.create(3, 10, 40, 'items.lst', 'Items', 0.1, 0.1, 0, 0)", "List.add(3, 1, 'first')",
             "List.add(3, 2, 'second')", "List.delete(3, 3)", "List.outputFile(3, 'l.txt')"});
    std::ifstream in(folder_ + "/l.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("first") != std::string::npos, true) << text.str();
    EXPECT_EQ(text.str().find("second"), std::string::npos) << text.str();
    EXPECT_TRUE(has(console({"List.delete(3, -1)"}), "(E) Parameter position is negative !"));
    EXPECT_TRUE(has(console({"List.create(11, 10, 40, '', 't', 0.1, 0.1, 0, 0)"}), "(E) Parameter w not specified !"));
}

// The message box's answers by type: OK and Yes give 1, No 0, Cancel -1;
// a type that names no box shows none. The timer runs again afterwards.
TEST_F(GuiModules, NotifyAnswersByType) {
    struct Case {
        const char *call;
        int key;  // 0: no answer posted
        const char *result;
    } cases[] = {
        {"DialogBox.notify(message='go?')", 1, "1"},
        {"DialogBox.notify(type='que', message='Go on?')", 6, "1"},
        {"DialogBox.notify(type='QUE', message='Go on?')", 7, "0"},
        {"DialogBox.notify(type='ext')", 2, "-1"},
        {"DialogBox.notify(type='err', title='Stop')", 1, "1"},
        {"DialogBox.notify(type='bogus')", 1, "None"},
    };
    for (const Case &c : cases) {
        gwin_clear_events(0);
        if (c.key) answer(c.key);
        EXPECT_EQ(value(c.call), c.result) << c.call;
        EXPECT_EQ(event_loop_timer_active(kPythonTimerId), 1) << c.call;
    }
}

// Without a screen and without an answer the box cannot ask: None with a
// line that says so, the IF-result flag as it was, the timer running.
TEST_F(GuiModules, NotifyWithoutAnAnswerSaysItCannotAsk) {
    set_ifyes(1);
    std::vector<std::string> lines = console({"r = DialogBox.notify(type='que', message='Go on?')"});
    EXPECT_EQ(value("r"), "None");
    EXPECT_TRUE(has(lines, "Go on?"));
    EXPECT_TRUE(has(lines, "(E) DialogBox.notify: there is no screen to ask on and no answer was given"));
    EXPECT_EQ(get_ifyes(), 1);
    set_ifyes(0);
    console({"DialogBox.notify(type='que', message='Go on?')"});
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(event_loop_timer_active(kPythonTimerId), 1);
    // A message longer than the box keeps is refused before any box.
    lines = console({"r = DialogBox.notify(type='inf', message='m' * 1023)"});
    EXPECT_TRUE(has(lines, "(E) DialogBox.notify: the text is longer than 1022 characters"));
}

// The prompt, file and folder dialogs hand back the answer given, whole;
// Cancel gives the empty text, no answer None.
TEST_F(GuiModules, TextDialogsHandBackTheAnswer) {
    answer(1, "twelve");
    EXPECT_EQ(value("DialogBox.prompt('How many?', '3')"), "'twelve'");
    answer(2);
    EXPECT_EQ(value("DialogBox.prompt('How many?', '3')"), "''");
    EXPECT_EQ(value("DialogBox.prompt('How many?', '3')"), "None");
    answer(1, "/data/parts/bolt.txt");
    EXPECT_EQ(value("DialogBox.fileOpen(title='Pick', full=0)"), "'/data/parts/bolt.txt'");
    answer(1, "/data/out.txt");
    EXPECT_EQ(value("DialogBox.fileSave()"), "'/data/out.txt'");
    answer(2);
    EXPECT_EQ(value("DialogBox.fileSaveAs()"), "''");
    answer(1, "/data");
    EXPECT_EQ(value("DialogBox.folder(title='Where', message='a,b')"), "'/data'");
    // The save dialogs take no multiple selection.
    EXPECT_EQ(value("DialogBox.fileSave(multi=1)"), "<error>");
    PyErr_Clear();
    EXPECT_EQ(event_loop_timer_active(kPythonTimerId), 1);
}

// The keys as a script reads them: numbered by their place among the keys
// defined, read without a file and without touching the message switch.
TEST_F(GuiModules, FunctionKeysAreReadWithoutAFile) {
    struct Case {
        int suppressed;
    } cases[] = {{0}, {1}};
    for (const Case &c : cases) {
        gwin_function_keys_reset();
        set_messages_suppressed(c.suppressed);
        console({"Look.setFunkey(3, 'SHOW')", "Look.setFunkey(1, 'ZOOM 2')", "Look.setFunkey(5, \"PRINT 'x'\")"});
        EXPECT_EQ(value("Look.getFunkeys()"), "{1: 'ZOOM 2', 2: 'SHOW', 3: \"PRINT 'x'\"}");
        EXPECT_EQ(messages_are_suppressed(), c.suppressed);
        set_messages_suppressed(0);
        EXPECT_FALSE(exists("funkeys.tmp"));
    }
    gwin_function_keys_reset();
    EXPECT_EQ(value("Look.getFunkeys()"), "{}");
    // A text the key pool cannot hold is refused whole, not cut.
    const auto lines = console({"Look.setFunkey(2, 'x' * 1024)"});
    EXPECT_TRUE(has(lines, "(E) Look.setFunkey: the text is longer than 1023 characters"));
    EXPECT_EQ(value("Look.getFunkeys()"), "{}");
    // The keys written to a file read back as the same keys.
    console({"Look.setFunkey(4, 'REDRAW')", "Look.funkeyToFile('keys')"});
    EXPECT_TRUE(exists("keys.tab"));
    gwin_function_keys_reset();
    console({"Look.funkeyFromFile('keys')"});
    EXPECT_EQ(value("Look.getFunkeys()"), "{1: 'REDRAW'}");
}

// A wave file loaded into sound 1 plays its frames on the null output;
// the setters' refusals are the statement's.
TEST_F(GuiModules, SoundsPlayOnTheNullOutput) {
    char *device = vel_getenv("SOUND_DEVICE");
    const std::string saved = device ? device : "default";
    std::free(device);
    vel_putenv("SOUND_DEVICE=null");
    console({"import wave",
             "w = wave.open('ding.wav', 'wb'); w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100); "
             "w.writeframes(b'\\x10\\x00' * 2000); w.close()"});
    auto lines = console({"Sound.initialize()", "Sound.add(1, 'ding')", "Sound.play(1)"});
    EXPECT_TRUE(lines.empty()) << lines.front();
    for (int i = 0; i < 500 && velko::sound_playing(0); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(velko::sound_frames_played(0), 2000u);
    EXPECT_TRUE(has(console({"Sound.add(17, 'ding')"}), "(E) index out of range"));
    for (const char *refused : {"Sound.frequency(1, 50)", "Sound.panning(1, 10001)", "Sound.volume(1, 5)"}) {
        lines = console({refused});
        ASSERT_FALSE(lines.empty()) << refused;
        EXPECT_EQ(lines.front().find("(E) value out of range"), 0u) << lines.front();
    }
    lines = console({"Sound.panning(1, -10000)", "Sound.panning(1, 10000)", "Sound.frequency(1, 44100)"});
    EXPECT_TRUE(lines.empty()) << lines.front();
    console({"Sound.terminate()"});
    vel_putenv(("SOUND_DEVICE=" + saved).c_str());
}

// The ribbon is the shell's: without one each method reports what the
// RIBBON statement reports; a gallery size that does not parse raises and
// the statement still says its parameters are bad.
TEST_F(GuiModules, RibbonAnswersAsTheStatement) {
    const auto typed = console({"Velko.parse(\"RIBBON gallery, size=4\")"});
    const auto scripted = console({"Ribbon.setGallerySize(4)"});
    EXPECT_FALSE(scripted.empty());
    EXPECT_EQ(scripted, typed);
    EXPECT_TRUE(has(console({"Ribbon.create('')"}), "(E) Bad command parameters"));
    OutputCapture capture;
    EXPECT_EQ(value("Ribbon.setGallerySize('x')"), "<error>");
    PyErr_Clear();
    EXPECT_TRUE(has(capture.lines(), "(E) Bad command parameters"));
}

}  // namespace
