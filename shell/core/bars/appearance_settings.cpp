// Settings of the main window's look, theme names and colour sets.
#include "shell/core/bars/appearance_settings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// A character that is no hex digit counts as 0 rather than failing, so a colour text of sufficient
// length gives some colour whatever it contains.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::toupper(static_cast<unsigned char>(c)));
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

int hex_pair(const std::string &t, size_t at) {
    // A pair cut short by the end of the text is its one digit.
    if (at + 1 >= t.size()) return at < t.size() ? hex_digit(t[at]) : 0;
    return hex_digit(t[at]) * 16 + hex_digit(t[at + 1]);
}

// An unset setting reads as "" and is neither yes nor no. Callers use this to choose the default:
// !is_yes is true when unset, is_no is false when unset.
bool is_yes(const char *name) { return setting_upper(name) == "YES"; }
bool is_no(const char *name) { return setting_upper(name) == "NO"; }

// A number setting; unset or empty takes the fallback.
int number_or(const char *name, int fallback) {
    const std::string v = setting_text_or(name, "", kSettingValueMax);
    // The fallback covers only an empty value; a text that does not begin with a number gives 0
    // from atoi.
    return v.empty() ? fallback : std::atoi(v.c_str());
}

// The row index plus 1 is the theme number, and kThemeColours runs in the same order, so a theme
// must be added to both at the same place and kThemeCount raised. The names are in capitals
// because theme_number_of compares them with upper-cased text.
const char *const kThemeNames[kThemeCount] = {
    "OFFICE2000",           "OFFICEXP",           "OFFICE2003",           "OFFICE2003NOTHEMES",
    "STUDIO2005",           "STUDIO2008",         "NATIVEXP",             "OFFICE2007_R1",
    "OFFICE2007_R2_LUNABLUE", "OFFICE2007_R2_OBSIDIAN", "OFFICE2007_R2_SILVER", "OFFICE2007_R3_LUNABLUE",
    "OFFICE2007_R3_OBSIDIAN", "OFFICE2007_R3_SILVER", "OFFICE2010_R1",     "OFFICE2010_R2_BLUE",
    "OFFICE2010_R2_SILVER", "OFFICE2010_R2_BLACK", "STUDIO2010"};

// Bar background, active and inactive caption, caption text, border, sash.
const ThemeColours kThemeColours[kThemeCount] = {
    {0xD4D0C8, 0x0A246A, 0x808080, 0xFFFFFF, 0x808080, 0xD4D0C8},  // 1
    {0xF0EEE8, 0x316AC5, 0xC8C4BC, 0xFFFFFF, 0x8A867A, 0xE4E2DA},  // 2
    {0xC4DAFA, 0x3B6FC9, 0x9EBEF5, 0xFFFFFF, 0x002D96, 0xB6CEF4},  // 3
    {0xE5E2DB, 0x7A96DF, 0xC0BCB2, 0xFFFFFF, 0x8C8A82, 0xDAD6CE},  // 4
    {0xECE9D8, 0x3D5BA3, 0xC4C1B0, 0xFFFFFF, 0x7F9DB9, 0xE0DDCC},  // 5
    {0xCFD6E5, 0x4D6082, 0xA4B3CC, 0xFFFFFF, 0x8E9BBC, 0xBCC7D8},  // 6
    {0xECE9D8, 0x0054E3, 0x7A96DF, 0xFFFFFF, 0x003C74, 0xECE9D8},  // 7
    {0xBFDBFF, 0x6591CD, 0xA6C4EA, 0x15428B, 0x8DB2E3, 0xAFD0F7},  // 8
    {0xC2D9F7, 0x5B8AC9, 0xA9C7EE, 0x15428B, 0x7DA2CE, 0xB2CFF3},  // 9
    {0x535353, 0x2E2E2E, 0x6E6E6E, 0xF0F0F0, 0x3C3C3C, 0x474747},  // 10
    {0xDDE0E5, 0x8F96A3, 0xC2C7D0, 0x3D3D3D, 0xA5ACB5, 0xD0D4DA},  // 11
    {0xCADEF7, 0x4F7FC0, 0xB0CCF0, 0x15428B, 0x7396C8, 0xBAD4F5},  // 12
    {0x4B4B4B, 0x262626, 0x666666, 0xEBEBEB, 0x333333, 0x404040},  // 13
    {0xE4E7EC, 0x858C98, 0xCBD0D8, 0x353535, 0x9CA3AD, 0xD7DBE1},  // 14
    {0xE9EDF1, 0x6F86A6, 0xD0D8E2, 0x1E395B, 0xA0AFC3, 0xDDE3EA},  // 15
    {0xCFDDEE, 0x4C6C96, 0xB6CCE5, 0x1E395B, 0x8DA6C6, 0xC3D5EA},  // 16
    {0xE8EBEF, 0x7B8594, 0xD2D7DE, 0x2F2F2F, 0xA7AFBA, 0xDEE2E7},  // 17
    {0x444444, 0x1F1F1F, 0x5C5C5C, 0xE6E6E6, 0x2C2C2C, 0x383838},  // 18
    {0x293955, 0x4D6082, 0x364E6F, 0xFFFFFF, 0x1B293E, 0x2F4260},  // 19
};

}  // namespace

bool parse_setting_colour(const std::string &text, uint32_t *rgb) {
    // A short text returns before rgb is written, so the default the caller put there survives.
    // From six characters on a colour is made: "#FF8000" gives 0xFF8000, while "#12345" has only
    // '5' left for blue and gives 0x123405.
    if (text.size() < 6) return false;
    *rgb = (uint32_t(hex_pair(text, 1)) << 16) | (uint32_t(hex_pair(text, 3)) << 8) | uint32_t(hex_pair(text, 5));
    return true;
}

std::string setting_upper(const char *name) {
    std::string v = setting_text_or(name, "", kSettingValueMax);
    // toupper is defined only for unsigned char values and EOF, so a byte above 127 must be cast
    // before the call where char is signed.
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    return v;
}

WindowTextLook read_window_text_look(const char *font_prefix, const char *background, const char *text) {
    WindowTextLook look;
    // The prefix makes the two font settings: "COMMAND_WINDOW" reads COMMAND_WINDOW_FONT_NAME and
    // COMMAND_WINDOW_FONT_SIZE. The colours have full names of their own.
    const std::string prefix(font_prefix);
    const std::string name = setting_text_or((prefix + "_FONT_NAME").c_str(), "", kSettingValueMax);
    // An empty name leaves the struct's default font in place.
    if (!name.empty()) look.font_name = name;
    look.font_size = number_or((prefix + "_FONT_SIZE").c_str(), 14);
    // The flag, not the value, says whether a colour was set, since black is 0 just like the unset
    // default.
    look.has_background = parse_setting_colour(setting_text_or(background, "", kSettingValueMax), &look.background);
    look.has_text = parse_setting_colour(setting_text_or(text, "", kSettingValueMax), &look.text);
    return look;
}

MessageBarSettings read_message_bar_settings(void) {
    MessageBarSettings s;
    const std::string type = setting_upper("MESSAGE_WINDOW_TYPE");
    // Unset and NOSIZE mean the same form, but an unknown word does not fall back to it: "BOTTOM"
    // gives kNone.
    if (type.empty() || type == "NOSIZE") s.type = MessageBarType::kNoSize;
    else if (type == "TOP") s.type = MessageBarType::kTop;
    else if (type == "LEFT") s.type = MessageBarType::kLeft;
    else if (type == "FIXED") s.type = MessageBarType::kFixed;
    else s.type = MessageBarType::kNone;
    // A fixed bar gets no title even when the switch is YES, so the type has to be settled first.
    if (s.type != MessageBarType::kFixed && is_yes("MESSAGE_WINDOW_TITLE"))
        s.title = setting_text_or("MESSAGE_TITLE", "", kSettingValueMax);
    if (is_yes("MESSAGE_WINDOW_FIXED")) s.dragging_allowed = 0;
    else if (is_no("MESSAGE_WINDOW_FIXED")) s.dragging_allowed = 1;
    return s;
}

RootWindowSettings read_root_window_settings(void) {
    RootWindowSettings s;
    // The first two locks hold unless the setting says YES, the next two only when it says NO; any
    // other word counts like an unset value.
    s.close_locked = !is_yes("ROOT_CLOSE_ENABLED");
    s.size_locked = !is_yes("ROOT_RESIZE_ENABLED");
    s.minimize_locked = is_no("ROOT_MINIMIZEBOX_ENABLED");
    s.maximize_locked = is_no("ROOT_MAXIMIZEBOX_ENABLED");
    s.start_maximized = is_yes("ROOT_START_MAXIMIZED");
    s.first_window_maximized = is_yes("GWINDOW_INITIAL_MAXIMIZED") && is_yes("DEFAULT_GWINDOW");
    s.x = number_or("veorigx", 0);
    s.y = number_or("veorigy", 0);
    s.width = number_or("vewidth", 600);
    s.height = number_or("veheight", 300);
    // Looks at the texts because the numbers above cannot tell a given 600 from the fallback 600.
    // One of the two keys is enough.
    s.size_given = !setting_text_or("vewidth", "", kSettingValueMax).empty() ||
                   !setting_text_or("veheight", "", kSettingValueMax).empty();
    // The result is not needed: a missing or short text leaves the default background of the
    // struct.
    parse_setting_colour(setting_text_or("ROOT_BACKGROUND_COLOR", "", kSettingValueMax), &s.background);
    s.title = setting_text_or("TITLE", "", kSettingValueMax);
    const std::string markers = setting_upper("DOCKING_MARKERS_TYPE");
    // An unlisted word gives -1, the same as an unset one.
    s.docking_markers = markers == "STUDIO2003"        ? 0
                        : markers == "STUDIO2005"      ? 1
                        : markers == "STUDIO2008XP"    ? 2
                        : markers == "STUDIO2008VISTA" ? 3
                                                       : -1;
    s.caption_icon = setting_text_or("ROOT_CAPTION_ICON", "", kSettingValueMax);
    s.command = read_window_text_look("COMMAND_WINDOW", "COMMAND_BACKGROUND_COLOR", "COMMAND_TEXT_COLOR");
    s.message = read_window_text_look("MESSAGE_WINDOW", "MESSAGE_BACKGROUND_COLOR", "MESSAGE_TEXT_COLOR");
    s.command_titled = is_yes("COMMAND_WINDOW_TITLE");
    if (s.command_titled) s.command_title = setting_text_or("COMMAND_TITLE", "", kSettingValueMax);
    s.message_bar = read_message_bar_settings();
    return s;
}

TabSide tab_side_of(const std::string &value) {
    // The value is put in capitals here again, so callers may pass it in any case and not only
    // through setting_upper.
    std::string v = value;
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (v == "TOP") return TabSide::kTop;
    if (v == "LEFT") return TabSide::kLeft;
    if (v == "RIGHT") return TabSide::kRight;
    return TabSide::kBottom;
}

TabStripSettings read_tab_strip_settings(void) {
    TabStripSettings s;
    s.side = tab_side_of(setting_upper("TAB_ORIENTATION"));
    s.bold_selection = is_yes("TAB_BOLD_SELECTION");
    s.dragging = is_yes("TAB_ENABLE_DRAGGING");
    s.close_buttons = is_yes("TAB_ENABLE_GWINDOW_CLOSE");
    s.hover_focus = is_yes("TAB_HOVER_FOCUS");
    s.scroll = is_yes("TAB_ENABLE_SCROLL");
    const std::string close = setting_upper("TAB_CLOSE_ON_PAGE");
    // Unset and unknown words give 0.
    s.close_on_page = close == "ALL" ? 1 : close == "ACTIVE" ? 3 : 0;
    return s;
}

int theme_number_of(const std::string &name) {
    std::string v = name;
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The position is turned into a number from 1: "office2003" matches index 2 and gives 3.
    for (int i = 0; i < kThemeCount; ++i)
        if (v == kThemeNames[i]) return i + 1;
    return kDefaultTheme;
}

// Only reports and answers; the number is not replaced by a default here, as theme_colours does
// without a message.
bool theme_check(int theme) {
    if (theme >= 1 && theme <= kThemeCount) return true;
    vel_printf("Theme %d not supported by velko\n", theme);
    return false;
}

ThemeColours theme_colours(int theme) {
    // The range is settled before the table is indexed: 25 becomes 9 and takes row 8.
    if (theme < 1 || theme > kThemeCount) theme = kDefaultTheme;
    return kThemeColours[theme - 1];
}
