// The message box's buttons, icon and layout.
#include "shell/core/controls/message_box_layout.h"

#include <algorithm>

#include "gwin/shell_interface.h"
#include "kernel/messages/messages.h"

const char *const kProgramTitle = "Velko";

namespace {

// The "&" is part of the text and marks the mnemonic. Several texts serve more than one button set
// in message_box_form.
const char *const kOk = "&Ok", *const kCancel = "&Cancel", *const kAbort = "&Abort", *const kRetry = "&Retry",
                  *const kIgnore = "&Ignore", *const kIgnoreAll = "Ignore &all", *const kYes = "&Yes",
                  *const kNo = "&No", *const kContinue = "&Continue", *const kSkip = "&Skip",
                  *const kSkipAll = "Skip &all", *const kHelp = "&Help";

}  // namespace

MessageBoxForm message_box_form(unsigned style) {
    MessageBoxForm f;
    auto set = [&f](std::vector<MessageBoxButton> buttons, int def, int cancel) {
        f.buttons = std::move(buttons);
        f.default_id = def;
        f.cancel_id = cancel;
    };
    // The low four bits are one number choosing a whole button set, not separate flags. Sets
    // without a Cancel button get cancel id -1, so Esc and the close box have nothing to answer
    // with.
    switch (style & 0xF) {
        case 1: set({{kIdOk, kOk}, {kIdCancel, kCancel}}, kIdOk, kIdCancel); break;
        case 2: set({{kIdAbort, kAbort}, {kIdRetry, kRetry}, {kIdIgnore, kIgnore}}, kIdAbort, -1); break;
        case 3: set({{kIdYes, kYes}, {kIdNo, kNo}, {kIdCancel, kCancel}}, kIdYes, kIdCancel); break;
        case 4: set({{kIdYes, kYes}, {kIdNo, kNo}}, kIdYes, -1); break;
        case 5: set({{kIdRetry, kRetry}, {kIdCancel, kCancel}}, kIdRetry, kIdCancel); break;
        // The second button shows the Retry text but answers kIdTryAgain (10), not kIdRetry (4),
        // so callers of this set must test for 10.
        case 6: set({{kIdCancel, kCancel}, {kIdTryAgain, kRetry}, {kIdContinue, kContinue}}, kIdCancel, kIdCancel); break;
        case 7: set({{kIdContinue, kContinue}, {kIdAbort, kAbort}}, kIdContinue, -1); break;
        case 8: set({{kIdSkip, kSkip}, {kIdSkipAll, kSkipAll}, {kIdCancel, kCancel}}, kIdSkip, kIdCancel); break;
        case 9: set({{kIdIgnore, kIgnore}, {kIdIgnoreAll, kIgnoreAll}, {kIdCancel, kCancel}}, kIdIgnore, kIdCancel); break;
        // Style 0 and the values 10 to 15 land here. OK is also the cancel id, so Esc answers the
        // same as the button.
        default: set({{kIdOk, kOk}}, kIdOk, kIdOk); break;
    }
    // Help must be added before the default is picked below, because it counts as a button there:
    // style 0x4201 has OK, Cancel, Help, and its index 2 makes Help the default.
    if (style & kMbHelp) f.buttons.push_back({kIdHelp, kHelp});
    // 0x100 .. 0x500 make the second to the sixth button the default.
    const unsigned nth = (style & 0xF00) >> 8;
    // nth is a 0-based index, and one past the end leaves the set's own default. Style 0x104 (Yes,
    // No) gives nth 1 and makes No the default; 0x304 gives nth 3 with two buttons, so Yes stays.
    if (nth >= 1 && nth <= 5 && nth < f.buttons.size()) f.default_id = f.buttons[nth].id;
    // The icon bits are compared as one value: the warning's 0x30 contains the bits of both 0x10
    // and 0x20, so testing single bits would confuse the three.
    switch (style & 0xF0) {
        case kMbIconError: f.icon = MessageBoxIcon::kError; break;
        case kMbIconQuestion: f.icon = MessageBoxIcon::kQuestion; break;
        case kMbIconWarning: f.icon = MessageBoxIcon::kWarning; break;
        case kMbIconInformation: f.icon = MessageBoxIcon::kInformation; break;
        default: break;
    }
    f.right_aligned = style & kMbRight;
    f.right_to_left = style & kMbRtlReading;
    f.topmost = style & kMbTopmost;
    f.system_modal = style & kMbSystemModal;
    f.foreground = style & kMbSetForeground;
    return f;
}

// Multiplying before dividing keeps the fraction until the end: with units_x1000 = 1500, 5 units
// are 7500 / 1000 = 7 pixels.
int message_box_units_x(const MessageBoxMeasures &m, int n) { return n * m.units_x1000 / 1000; }
int message_box_units_y(const MessageBoxMeasures &m, int n) { return n * m.units_y1000 / 1000; }

int message_box_wrap_width(const MessageBoxMeasures &m, int screen_width) {
    int w = screen_width / 2 + 100;
    // The icon takes its own width and two 8-unit gaps. With a screen of 1920, an icon of 32 and 8
    // units being 12 pixels, 1060 - 56 leaves 1004.
    if (m.icon_width > 0) w -= m.icon_width + 2 * message_box_units_x(m, 8);
    return w;
}

MessageBoxLayout message_box_layout(const MessageBoxMeasures &m) {
    const auto X = [&m](int n) { return message_box_units_x(m, n); };
    const auto Y = [&m](int n) { return message_box_units_y(m, n); };
    MessageBoxLayout l;
    // W and H start as the two outer margins and grow with the content; x is the left edge of the
    // message, pushed right when there is an icon.
    int W = 2 * X(8), H = 2 * Y(8), x = X(8);
    if (m.icon_width > 0) {
        l.icon = {X(8), Y(8), m.icon_width, m.icon_height};
        H += Y(8) + m.icon_height;
        x += X(8) + m.icon_width;
        W += X(8) + m.icon_width;
    }
    W += X(8) + m.message_width;
    // Icon and message stand side by side, so the taller one decides the height; they are not
    // added up.
    if (m.message_height + Y(4) + 2 * Y(8) >= H) H = m.message_height + Y(4) + 2 * Y(8);
    l.message = {x, Y(8), m.message_width, m.message_height};

    // All buttons share one size: the widest and tallest text, at least 40 by 14 units, with
    // padding added afterwards. The vertical padding is taken from horizontal units too.
    int bw = X(40), bh = Y(14);
    for (size_t i = 0; i < m.text_widths.size(); ++i) {
        bw = std::max(bw, m.text_widths[i]);
        if (i < m.text_heights.size()) bh = std::max(bh, m.text_heights[i]);
    }
    bw += 2 * X(4);
    bh += 2 * X(1);
    const int count = int(m.text_widths.size());
    if (count > 0) {
        const int total = (count - 1) * X(4) + count * bw;
        W = std::max(W, total + 2 * X(8));
        H += Y(8) + bh;
        // H already held the bottom margin, so the buttons begin at the old H: from H = 100 with a
        // gap of 16 and bh = 25, H becomes 141 and y is 100.
        const int y = H - Y(8) - bh;
        // W was raised to at least the row plus both margins, so the centred row never starts left
        // of X(8).
        int bx = (W - total) / 2;
        for (int i = 0; i < count; ++i) {
            l.buttons.push_back({bx, y, bw, bh});
            bx += bw + X(4);
        }
    }
    l.client_width = W;
    l.client_height = H;
    return l;
}

int shell_message_box(const std::string &text, const std::string &title, unsigned style) {
    return gwin_shell().message_box(text, title.empty() ? kProgramTitle : title, style);
}

void shell_kernel_message_box(const char *text) {
    // Before a shell is installed the box is lines of text, as without a screen.
    if (!gwin_has_shell()) message_box_as_lines(text);
    else shell_message_box(text ? text : "", "", kMbOk);
}
