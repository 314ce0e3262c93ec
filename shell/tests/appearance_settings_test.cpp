// The main window's settings, theme names and colour sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>

#include "kernel/messages/output.h"
#include "shell/core/bars/appearance_settings.h"
#include "shell/core/bars/splash_rules.h"

namespace {

// Checks how the main window, message bar, tab strip and splash settings are read from the process
// environment, and how theme names and numbers are resolved. A test builds a Settings object,
// calls a reader while that object lives, and compares the result; the destructor then removes the
// keys again. Because the cleanup walks this table, a key that a test sets must be listed here, or
// its value stays behind for later tests. The colour text and theme tests pass their input
// directly and need no environment.
const char *const kKeys[] = {"ROOT_CLOSE_ENABLED", "ROOT_RESIZE_ENABLED", "ROOT_MINIMIZEBOX_ENABLED",
                             "ROOT_MAXIMIZEBOX_ENABLED", "ROOT_START_MAXIMIZED", "veorigx", "veorigy",
                             "vewidth", "veheight", "ROOT_BACKGROUND_COLOR", "DOCKING_MARKERS_TYPE",
                             "MESSAGE_WINDOW_TYPE", "MESSAGE_WINDOW_TITLE", "MESSAGE_TITLE", "MESSAGE_WINDOW_FIXED",
                             "MESSAGE_WINDOW_FONT_NAME", "MESSAGE_WINDOW_FONT_SIZE", "MESSAGE_TEXT_COLOR",
                             "COMMAND_WINDOW_FONT_SIZE", "COMMAND_BACKGROUND_COLOR", "TAB_ORIENTATION",
                             "TAB_CLOSE_ON_PAGE", "TAB_ENABLE_DRAGGING", "SPLASH_WINDOW_ENABLE",
                             "SPLASH_WINDOW_FONT_SIZE", "SPLASH_WINDOW_FONT_BOLD", "SPLASH_WINDOW_TEXT_COLOR",
                             "GWINDOW_INITIAL_MAXIMIZED", "DEFAULT_GWINDOW"};

// Sets the given settings in the process environment for one test and
// removes every key of the table afterwards.
class Settings {
public:
    // Clearing comes first so that values inherited from the calling shell cannot reach a test
    // that expects defaults. The last argument of setenv lets a given value replace an existing
    // one.
    explicit Settings(const std::map<std::string, std::string> &values) {
        clear();
        for (const auto &v : values) setenv(v.first.c_str(), v.second.c_str(), 1);
    }
    ~Settings() { clear(); }

private:
    // Removing a name that is not set is no error, so the whole table can be walked whatever the
    // test had set.
    static void clear() {
        for (const char *k : kKeys) unsetenv(k);
    }
};

// With nothing set, close and size are locked while minimise and maximise are free, so the
// defaults of the two pairs run in opposite directions.
TEST(AppearanceSettings, NoSettingsLockCloseAndSizeOnADarkGreyWindowAt600By300) {
    Settings none({});
    const RootWindowSettings s = read_root_window_settings();
    EXPECT_TRUE(s.close_locked);
    EXPECT_TRUE(s.size_locked);
    EXPECT_FALSE(s.minimize_locked);
    EXPECT_FALSE(s.maximize_locked);
    EXPECT_FALSE(s.start_maximized);
    EXPECT_EQ(0, s.x);
    EXPECT_EQ(0, s.y);
    EXPECT_EQ(600, s.width);
    EXPECT_EQ(300, s.height);
    // The width and height above are defaults, and this flag is what tells them from a size the
    // user gave.
    EXPECT_FALSE(s.size_given);
    EXPECT_EQ(0x323232u, s.background);
    // -1 marks a choice that no setting made; dragging_allowed below uses it the same way.
    EXPECT_EQ(-1, s.docking_markers);
    EXPECT_EQ("MessageFont", s.message.font_name);
    EXPECT_EQ(14, s.message.font_size);
    EXPECT_FALSE(s.message.has_text);
    EXPECT_EQ(MessageBarType::kNoSize, s.message_bar.type);
    EXPECT_EQ(-1, s.message_bar.dragging_allowed);
}

// Close and resize are unlocked only by YES, minimise and maximise are locked only by NO, and any
// other text leaves the default. So "y" keeps close locked, and "nope" keeps maximise free
// although it begins with "no".
TEST(AppearanceSettings, SwitchesCompareTheWholeValueUpperCased) {
    struct Case {
        std::map<std::string, std::string> values;
        bool close, size, minimize, maximize;
    } cases[] = {
        {{{"ROOT_CLOSE_ENABLED", "yes"}, {"ROOT_RESIZE_ENABLED", "Yes"}}, false, false, false, false},
        {{{"ROOT_CLOSE_ENABLED", "yes please"}, {"ROOT_RESIZE_ENABLED", "y"}}, true, true, false, false},
        {{{"ROOT_MINIMIZEBOX_ENABLED", "no"}}, true, true, true, false},
        {{{"ROOT_MAXIMIZEBOX_ENABLED", "NO"}}, true, true, false, true},
        {{{"ROOT_MAXIMIZEBOX_ENABLED", "nope"}}, true, true, false, false},
    };
    for (const Case &c : cases) {
        // Built inside the loop, so each case's keys are gone before the next case sets its own.
        Settings set(c.values);
        const RootWindowSettings s = read_root_window_settings();
        // The first key names the failing case. Every case holds at least one setting, so begin()
        // can be dereferenced here.
        EXPECT_EQ(c.close, s.close_locked) << c.values.begin()->first;
        EXPECT_EQ(c.size, s.size_locked) << c.values.begin()->first;
        EXPECT_EQ(c.minimize, s.minimize_locked) << c.values.begin()->first;
        EXPECT_EQ(c.maximize, s.maximize_locked) << c.values.begin()->first;
    }
}

// The first window starts maximised only when both settings say YES.
TEST(AppearanceSettings, TheFirstWindowStartsMaximisedWithBothSettings) {
    // A null pointer stands for a setting that is absent, which is a different case from one set
    // to "no".
    const struct {
        const char *maximized, *default_window;
        bool on;
    } cases[] = {{"yes", "YES", true}, {"Yes", "yes", true}, {"yes", nullptr, false},
                 {nullptr, "yes", false}, {"yes", "no", false}, {"y", "yes", false}};
    for (const auto &c : cases) {
        std::map<std::string, std::string> values;
        // The null test must come before the assignment, as a std::string cannot be made from a
        // null pointer.
        if (c.maximized) values["GWINDOW_INITIAL_MAXIMIZED"] = c.maximized;
        if (c.default_window) values["DEFAULT_GWINDOW"] = c.default_window;
        Settings set(values);
        EXPECT_EQ(read_root_window_settings().first_window_maximized, c.on)
            << (c.maximized ? c.maximized : "-") << " " << (c.default_window ? c.default_window : "-");
    }
}

// Each value is read on its own: the bad veorigy falls to 0 without disturbing veorigx, and the
// missing veheight keeps its default beside a given width.
TEST(AppearanceSettings, PlacementNumbersAndColours) {
    Settings set({{"veorigx", "40"}, {"veorigy", "x"}, {"vewidth", "800"}, {"ROOT_BACKGROUND_COLOR", "#FF8000"},
                  {"DOCKING_MARKERS_TYPE", "studio2008vista"}, {"MESSAGE_TEXT_COLOR", "#0000ff"},
                  {"MESSAGE_WINDOW_FONT_NAME", "Mono"}, {"MESSAGE_WINDOW_FONT_SIZE", "9"},
                  {"COMMAND_WINDOW_FONT_SIZE", "20"}, {"COMMAND_BACKGROUND_COLOR", "#102030"}});
    const RootWindowSettings s = read_root_window_settings();
    EXPECT_EQ(40, s.x);
    EXPECT_EQ(0, s.y);  // not a number reads as 0
    EXPECT_EQ(800, s.width);
    EXPECT_EQ(300, s.height);
    // A width alone is enough for the size to count as given, even though the height is still the
    // default 300.
    EXPECT_TRUE(s.size_given);
    EXPECT_EQ(0xFF8000u, s.background);
    // The marker name was given in lower case and still gives its number, 3.
    EXPECT_EQ(3, s.docking_markers);
    // This flag separates a colour that was set from the unset case, where the first test expects
    // it to be false.
    EXPECT_TRUE(s.message.has_text);
    EXPECT_EQ(0x0000FFu, s.message.text);
    EXPECT_EQ("Mono", s.message.font_name);
    EXPECT_EQ(9, s.message.font_size);
    EXPECT_EQ(20, s.command.font_size);
    EXPECT_TRUE(s.command.has_background);
    EXPECT_EQ(0x102030u, s.command.background);
}

// The first character is skipped whatever it is, so "x0a0b0c" reads like "#0a0b0c", and text after
// the sixth digit is ignored. "#FF8" is too short and is refused.
TEST(AppearanceSettings, ColourTexts) {
    struct Case {
        const char *text;
        bool read;
        uint32_t rgb;
    } cases[] = {
        {"#FF8000", true, 0xFF8000}, {"#ff8000xyz", true, 0xFF8000}, {"x0a0b0c", true, 0x0A0B0C},
        {"#FF80A", true, 0xFF800A},  // six characters: the sixth alone is blue
        {"", false, 0x123456},       {"#FF8", false, 0x123456},
    };
    for (const Case &c : cases) {
        // A recognisable start value shows that a refused text leaves the caller's colour
        // untouched.
        uint32_t rgb = 0x123456;
        EXPECT_EQ(c.read, parse_setting_colour(c.text, &rgb)) << c.text;
        EXPECT_EQ(c.rgb, rgb) << c.text;
    }
}

// The title needs both the YES switch and a text, and a bar of type "fixed" gets none even then.
// MESSAGE_WINDOW_FIXED is turned round into dragging: yes gives 0, no gives 1, and anything else
// gives -1. An unknown type such as "bottom" gives kNone, whereas a missing type gives kNoSize.
TEST(AppearanceSettings, MessageBarForms) {
    struct Case {
        std::map<std::string, std::string> values;
        MessageBarType type;
        std::string title;
        int dragging;
    } cases[] = {
        {{}, MessageBarType::kNoSize, "", -1},
        {{{"MESSAGE_WINDOW_TYPE", "top"}}, MessageBarType::kTop, "", -1},
        {{{"MESSAGE_WINDOW_TYPE", "Left"}, {"MESSAGE_WINDOW_FIXED", "yes"}}, MessageBarType::kLeft, "", 0},
        {{{"MESSAGE_WINDOW_TYPE", "fixed"}, {"MESSAGE_WINDOW_TITLE", "yes"}, {"MESSAGE_TITLE", "Messages"}},
         MessageBarType::kFixed, "", -1},
        {{{"MESSAGE_WINDOW_TITLE", "yes"}, {"MESSAGE_TITLE", "Messages"}, {"MESSAGE_WINDOW_FIXED", "no"}},
         MessageBarType::kNoSize, "Messages", 1},
        {{{"MESSAGE_WINDOW_TITLE", "NO"}, {"MESSAGE_TITLE", "Messages"}, {"MESSAGE_WINDOW_FIXED", "maybe"}},
         MessageBarType::kNoSize, "", -1},
        {{{"MESSAGE_WINDOW_TYPE", "bottom"}}, MessageBarType::kNone, "", -1},
    };
    for (const Case &c : cases) {
        Settings set(c.values);
        const MessageBarSettings s = read_message_bar_settings();
        // The enumerators are compared as integers so that a failure prints readable numbers.
        EXPECT_EQ(int(c.type), int(s.type));
        EXPECT_EQ(c.title, s.title);
        EXPECT_EQ(c.dragging, s.dragging_allowed);
    }
}

// Side names match in either case, and an unknown or empty name falls back to the bottom.
TEST(AppearanceSettings, TabStrip) {
    EXPECT_EQ(TabSide::kBottom, tab_side_of("middle"));
    EXPECT_EQ(TabSide::kBottom, tab_side_of(""));
    EXPECT_EQ(TabSide::kTop, tab_side_of("top"));
    EXPECT_EQ(TabSide::kLeft, tab_side_of("LEFT"));
    EXPECT_EQ(TabSide::kRight, tab_side_of("Right"));
    {
        // The inner block ends this object's life before the next one sets up its single key, so
        // dragging and orientation do not carry over.
        Settings set({{"TAB_CLOSE_ON_PAGE", "active"}, {"TAB_ENABLE_DRAGGING", "YES"}, {"TAB_ORIENTATION", "top"}});
        const TabStripSettings s = read_tab_strip_settings();
        // close_on_page is a number chosen by word: "active" gives 3 here, and "All" gives 1
        // below.
        EXPECT_EQ(3, s.close_on_page);
        EXPECT_TRUE(s.dragging);
        EXPECT_EQ(TabSide::kTop, s.side);
    }
    Settings set(std::map<std::string, std::string>{{"TAB_CLOSE_ON_PAGE", "All"}});
    EXPECT_EQ(1, read_tab_strip_settings().close_on_page);
}

// Names match in either case but must be complete: "OFFICE2007" without its variant gives 9, the
// same fallback as an empty name. 9 is also the proper number of OFFICE2007_R2_LUNABLUE, so the
// result alone does not tell a fallback from a match.
TEST(Themes, NamesGiveNumbers) {
    struct Case {
        const char *name;
        int theme;
    } cases[] = {
        {"studio2008", 6},
        {"OFFICE2007_R3_OBSIDIAN", 13},
        {"OFFICE2007_R2_OBSIDIAN", 10},
        {"office2000", 1},
        {"Studio2010", 19},
        {"", 9},
        {"OFFICE2007", 9},
    };
    for (const Case &c : cases) EXPECT_EQ(c.theme, theme_number_of(c.name)) << c.name;
    // Every theme by its name, in the order of the numbers.
    const char *const names[kThemeCount] = {
        "OFFICE2000",           "OFFICEXP",           "OFFICE2003",           "OFFICE2003NOTHEMES",
        "STUDIO2005",           "STUDIO2008",         "NATIVEXP",             "OFFICE2007_R1",
        "OFFICE2007_R2_LUNABLUE", "OFFICE2007_R2_OBSIDIAN", "OFFICE2007_R2_SILVER", "OFFICE2007_R3_LUNABLUE",
        "OFFICE2007_R3_OBSIDIAN", "OFFICE2007_R3_SILVER", "OFFICE2010_R1",     "OFFICE2010_R2_BLUE",
        "OFFICE2010_R2_SILVER", "OFFICE2010_R2_BLACK", "STUDIO2010"};
    // Theme numbers start at 1 and the array at 0, so theme 9 is names[8]. Inserting a name in the
    // middle would shift every later number.
    for (int n = 1; n <= kThemeCount; ++n) EXPECT_EQ(n, theme_number_of(names[n - 1])) << names[n - 1];
}

// Numbers outside 1 to 19 are refused with the one line; the themes pass
// in silence.
TEST(Themes, ANumberOutsideTheThemesIsRefusedByName) {
    const struct {
        int theme;
        bool taken;
        const char *said;
    } cases[] = {{0, false, "Theme 0 not supported by velko\n"}, {1, true, ""}, {19, true, ""},
                 {20, false, "Theme 20 not supported by velko\n"}, {-3, false, "Theme -3 not supported by velko\n"}};
    for (const auto &c : cases) {
        // A new capture for each number keeps one refusal's line out of the next comparison, so
        // silence can be checked as an empty text.
        OutputCapture capture;
        EXPECT_EQ(theme_check(c.theme), c.taken) << c.theme;
        EXPECT_EQ(capture.text(), c.said) << c.theme;
    }
}

// Two themes may share one of the two colours but not both, since the pair is what tells them
// apart. Starting b at a + 1 compares each pair once and never a theme with itself.
TEST(Themes, EachThemeHasItsOwnBarColours) {
    for (int a = 1; a <= kThemeCount; ++a)
        for (int b = a + 1; b <= kThemeCount; ++b)
            EXPECT_FALSE(theme_colours(a).bar_background == theme_colours(b).bar_background &&
                         theme_colours(a).caption_active == theme_colours(b).caption_active)
                << a << " and " << b;
    // Number 0 is no theme, yet it can be asked for colours and gets the bar background of theme
    // 9.
    EXPECT_EQ(theme_colours(9).bar_background, theme_colours(0).bar_background);
}

TEST(Splash, SettingsAndPlacement) {
    {
        Settings none({});
        const SplashSettings s = read_splash_settings();
        EXPECT_FALSE(s.enabled);
        EXPECT_EQ("Arial", s.font_name);
        EXPECT_EQ(12, s.font_size);
        EXPECT_EQ(0u, s.text_colour);
        // Centred on the stored rectangle 0, 0, 600 x 300: its centre 300, 150.
        int x = -1, y = -1;
        // The flag starts at the opposite of the expected answer, so the check proves that the
        // call wrote it.
        bool desktop = true;
        splash_position(200, 100, &x, &y, &desktop);
        EXPECT_FALSE(desktop);
        // Half the splash size is taken from the centre: 300 - 200 / 2 = 200 across and 150 - 100
        // / 2 = 100 down.
        EXPECT_EQ(200, x);
        EXPECT_EQ(100, y);
    }
    Settings set({{"SPLASH_WINDOW_ENABLE", "yes"}, {"SPLASH_WINDOW_FONT_SIZE", "0"}, {"SPLASH_WINDOW_FONT_BOLD", "Yes"},
                  {"SPLASH_WINDOW_TEXT_COLOR", "#00FF00"}, {"veorigx", "100"}, {"vewidth", "800"},
                  {"ROOT_START_MAXIMIZED", "YES"}});
    const SplashSettings s = read_splash_settings();
    EXPECT_TRUE(s.enabled);
    // A font size of 0 is kept as given and is not replaced by the default 12.
    EXPECT_EQ(0, s.font_size);
    EXPECT_TRUE(s.bold);
    EXPECT_EQ(0x00FF00u, s.text_colour);
    int x = -1, y = -1;
    bool desktop = false;
    splash_position(200, 100, &x, &y, &desktop);
    // When the main window starts maximised, the stored rectangle is no guide, so the desktop flag
    // is set and x keeps the -1 it came in with.
    EXPECT_TRUE(desktop);
    EXPECT_EQ(-1, x);
    // Dropping this one key while the others stay shows that the placement reads the settings
    // afresh on each call.
    unsetenv("ROOT_START_MAXIMIZED");
    splash_position(200, 100, &x, &y, &desktop);
    EXPECT_FALSE(desktop);
    EXPECT_EQ(400, x);  // 800 / 2 + 100 - 100
    // For a 400 by 300 splash the band leaves 16 free on both sides (16 + 368 = 384) and 12 below
    // it (224 + 64 = 288).
    const SplashBand band = splash_text_band(400, 300);
    EXPECT_EQ(16, band.x);
    EXPECT_EQ(224, band.y);
    EXPECT_EQ(368, band.width);
    EXPECT_EQ(64, band.height);
}

}  // namespace
