// The command language's inquiry tables: the range checks and their
// reports around the tables' contents (graphics/inquiry_tables.h), the
// fragment switches from the layer masks and the pen colours.
#include "graphics/system_inquiries.h"

#include <cstring>
#include <string>

#include "cmdlang/messages/print_text.h"
#include "graphics/inquiry_tables.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/public/velko_api.h"

namespace {

// The release this program reports as text inquiry 1.
constexpr const char *kReleaseText = "velko-occ 1.0";

// Message (2,1) followed by the number, the kernel status word 3.
void out_of_range(int n, int *status) {
    *status = 3;
    // Recorded before the suppression test, so the status is set even when no message is printed.
    set_last_status(3);
    if (messages_are_suppressed()) return;
    char text[200] = {};
    get_message_text_by_value(2, 1, text);
    cmd_print_text((std::string(text) + " " + std::to_string(n)).c_str());
}

}  // namespace

extern "C" {

void inquire_value(int n, int *count, double values[14], int *status) {
    *count = 0;
    if (n < 1 || n > kHighestInquiryCode) return out_of_range(n, status);
    *count = numeric_inquiry(n, values);
    *status = 1;
}

// Text and length are cleared before the range check, so a refused number leaves an empty string.
// The buffer needs room for 133 characters: up to 132 of text and the closing zero.
int inquire_text(int n, int *length, char *text, int *status) {
    text[0] = 0;
    *length = 0;
    if (n < 1 || n > kHighestInquiryCode) {
        out_of_range(n, status);
        return 0;
    }
    // Longer answers are cut at 132 characters; shorter ones pass unchanged.
    const std::string answer = text_inquiry(n, kReleaseText).substr(0, 132);
    std::memcpy(text, answer.c_str(), answer.size() + 1);
    *length = int(answer.size());
    *status = 1;
    return *length;
}

void inquire_points(const int *n, int *count, double points[14][3], int *status) {
    *count = 0;
    if (*n < 1 || *n > kHighestPointInquiryCode) return out_of_range(*n, status);
    *count = point_inquiry(*n, points);
    *status = 1;
}

// Success is status 0 here and in get_colour_rgb, but 1 in the value, text and point inquiries. A
// refused number leaves visible and treatable untouched.
void inquire_bit_status(const int *n, int *visible, int *treatable, int *status) {
    if (*n < 1 || *n > kFragmentCount) return out_of_range(*n, status);
    int first[8], second[8];
    give_ivitr(first);
    give_ivisf(second);
    // Fragments count from 1 and mask bits from 0, so fragment 1 is read from bit 0 of both masks.
    const int bit = *n - 1;
    *visible = ibtest(first, bit) ? 1 : 0;
    *treatable = ibtest(second, bit) ? 1 : 0;
    *status = 0;
}

void get_colour_rgb(const int *n, double rgb[3], int *status) {
    // Numbers from -1 up to kRampColours - 1 are accepted; outside them rgb keeps its old
    // contents.
    if (*n < -1 || *n > kRampColours - 1) return out_of_range(*n, status);
    int r = 0, g = 0, b = 0;
    get_pen_rgb_percent(*n, &r, &g, &b);
    // The components stay percentages when widened to double: half intensity is 50.0, not 0.5.
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
    *status = 0;
}

// Copies three doubles, so the caller's point does not follow later changes of the view.
void get_eye_point(double point[3]) { std::memcpy(point, view_parameters().eye, 3 * sizeof(double)); }
}
