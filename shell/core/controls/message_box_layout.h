// The program's own message box, without the toolkit: which buttons a
// message-box style word asks for (their ids, texts, the default and the
// cancel button), which icon, and where the icon, the text and the buttons
// lie in the dialog; and shell_message_box, the one road by which the
// shell's code opens a box.
#pragma once

#include <string>
#include <vector>

// Style bits of a message box.
constexpr unsigned kMbOk = 0x0, kMbOkCancel = 0x1, kMbAbortRetryIgnore = 0x2, kMbYesNoCancel = 0x3, kMbYesNo = 0x4,
                   kMbRetryCancel = 0x5, kMbCancelTryContinue = 0x6;
constexpr unsigned kMbIconError = 0x10, kMbIconQuestion = 0x20, kMbIconWarning = 0x30, kMbIconInformation = 0x40;
constexpr unsigned kMbDefButton2 = 0x100, kMbSystemModal = 0x1000, kMbHelp = 0x4000, kMbSetForeground = 0x10000,
                   kMbTopmost = 0x40000, kMbRight = 0x80000, kMbRtlReading = 0x100000;
// Button ids the box ends with.
enum MessageBoxAnswer {
    kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7, kIdHelp = 9,
    kIdTryAgain = 10, kIdContinue = 11, kIdSkip = 16, kIdSkipAll = 17, kIdIgnoreAll = 18,
};
enum class MessageBoxIcon { kNone, kError, kQuestion, kWarning, kInformation };

struct MessageBoxButton {
    int id;
    const char *text;  // with "&" before the mnemonic
};

// What a style word asks for.
struct MessageBoxForm {
    std::vector<MessageBoxButton> buttons;  // in display order
    int default_id = -1;                     // -1 none
    int cancel_id = -1;                      // -1 none: Esc and the close box do nothing
    MessageBoxIcon icon = MessageBoxIcon::kNone;
    bool right_aligned = false, right_to_left = false, topmost = false, system_modal = false, foreground = false;
};
MessageBoxForm message_box_form(unsigned style);

// The sizes the layout starts from, in pixels: the pixels of 1000 dialog
// units across and down, the icon (0 x 0 none), the measured message, and
// the measured text of each button.
struct MessageBoxMeasures {
    int units_x1000 = 0, units_y1000 = 0;
    int icon_width = 0, icon_height = 0;
    int message_width = 0, message_height = 0;
    std::vector<int> text_widths, text_heights;
};
struct BoxRect {
    int x = 0, y = 0, width = 0, height = 0;
};
struct MessageBoxLayout {
    int client_width = 0, client_height = 0;
    BoxRect icon, message;
    std::vector<BoxRect> buttons;
};
// Dialog units as pixels (integer division).
int message_box_units_x(const MessageBoxMeasures &m, int n);
int message_box_units_y(const MessageBoxMeasures &m, int n);
// The widest a message may be before it wraps: half the screen width plus
// 100, less the icon column when there is an icon.
int message_box_wrap_width(const MessageBoxMeasures &m, int screen_width);
MessageBoxLayout message_box_layout(const MessageBoxMeasures &m);

// Opens the program's message box (an empty title: the program's name)
// through the installed graphics-window shell and answers the id of the
// button chosen; without a screen the text goes to the output as lines and
// the answer is kCannotAsk.
int shell_message_box(const std::string &text, const std::string &title, unsigned style);
// The kernel's message box (KernelHooks.message_box): the text with an OK
// button under the program's name; lines of text while no shell is
// installed.
void shell_kernel_message_box(const char *text);
// The program's name, the title of a box without one.
extern const char *const kProgramTitle;
