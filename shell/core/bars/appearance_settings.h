// The main window's look without its toolkit: the settings read once when
// the main frame is made (root-window locks and placement, background,
// fonts and colours of the command and message windows, the message bar's
// form, the MDI tab strip), the theme numbers and their ROOT_THEME names,
// and the colour set each theme paints the bars with.
//
// Switches compare the whole value, upper-cased. Colours are "#RRGGBB"
// (the first character is not read) and come back as 0x00RRGGBB.
#pragma once

#include <cstdint>
#include <string>

// Reads a colour text: at least seven characters give red, green and blue
// from characters 2-3, 4-5 and 6-7; six characters take the sixth alone as
// the blue digit. False (rgb unchanged) for an empty or shorter text.
bool parse_setting_colour(const std::string &text, uint32_t *rgb);
// The upper-cased value of a setting ("" when unset).
std::string setting_upper(const char *name);

// A font and two colours of the command or the message window; a colour
// not set keeps the window's own.
struct WindowTextLook {
    std::string font_name = "MessageFont";
    int font_size = 14;
    bool has_background = false, has_text = false;
    uint32_t background = 0, text = 0;
};

// The form of the message bar (MESSAGE_WINDOW_TYPE).
enum class MessageBarType { kNoSize, kTop, kLeft, kFixed, kNone };

struct MessageBarSettings {
    MessageBarType type = MessageBarType::kNoSize;
    std::string title;  // empty unless MESSAGE_WINDOW_TITLE is YES
    // MESSAGE_WINDOW_FIXED: YES 0, NO 1, else unchanged (-1).
    int dragging_allowed = -1;
};

struct RootWindowSettings {
    // The four system-command locks: close and size locked unless their
    // setting is YES; minimise and maximise locked only when NO.
    bool close_locked = true, size_locked = true, minimize_locked = false, maximize_locked = false;
    bool start_maximized = false;
    // GWINDOW_INITIAL_MAXIMIZED and DEFAULT_GWINDOW both YES: the first
    // graphics window starts maximised in the MDI modes.
    bool first_window_maximized = false;
    int x = 0, y = 0, width = 600, height = 300;
    // Whether the size keys were given at all (the windowed program then
    // takes them; else it fits the frame round the graphics window).
    bool size_given = false;
    uint32_t background = 0x323232;  // the MDI client area
    std::string title;
    // DOCKING_MARKERS_TYPE: -1 by theme, 0..3 the named kinds.
    int docking_markers = -1;
    std::string caption_icon;
    WindowTextLook command, message;
    bool command_titled = false;
    std::string command_title;
    MessageBarSettings message_bar;
};

RootWindowSettings read_root_window_settings(void);
MessageBarSettings read_message_bar_settings(void);
WindowTextLook read_window_text_look(const char *prefix_font, const char *background, const char *text);

// The MDI tab strip of the tabbed window modes (TAB_*).
enum class TabSide { kTop, kBottom, kLeft, kRight };
// TAB_ORIENTATION: TOP, BOTTOM, LEFT, RIGHT; anything else is bottom.
TabSide tab_side_of(const std::string &value);
struct TabStripSettings {
    TabSide side = TabSide::kBottom;
    bool bold_selection = false, dragging = false, close_buttons = false, hover_focus = false, scroll = false;
    // TAB_CLOSE_ON_PAGE: 1 every tab, 3 the active one, 0 none.
    int close_on_page = 0;
};
TabStripSettings read_tab_strip_settings(void);

// Theme numbers 1..19; the number of a ROOT_THEME name (any case), 9 for
// an empty or unlisted one.
constexpr int kThemeCount = 19, kDefaultTheme = 9;
int theme_number_of(const std::string &name);
// Prints "Theme n not supported by velko" when n is not
// 1..19; true when n is a theme.
bool theme_check(int theme);

// The colours a theme paints bars, captions and tabs with (0x00RRGGBB).
struct ThemeColours {
    uint32_t bar_background, caption_active, caption_inactive, caption_text, border, sash;
};
// The set of theme n (1..19); others give theme 9's.
ThemeColours theme_colours(int theme);
