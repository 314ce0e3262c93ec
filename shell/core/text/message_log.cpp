// The message window's line entry, appending and trimming.
#include "shell/core/text/message_log.h"

#include <cctype>
#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/text/message_log_internal.h"

namespace shell_internal {
// One value for the whole process: all MessageLog objects share the colour that the first of them
// learns.
uint32_t g_normal_colour = kMessageTextColour;
}
using shell_internal::g_normal_colour;

MessageLog::MessageLog(MessageView &view, int buffer_lines, uint32_t text_colour)
    : view_(view), buffer_lines_(buffer_lines), text_colour_(text_colour) {}

int MessageLog::read_buffer_size() {
    char *v = vel_getenv("MESSAGE_BUFFER_SIZE");
    const int n = v && *v ? std::atoi(v) : kDefaultMessageBuffer;
    std::free(v);
    return n;
}

void MessageLog::line(const std::string &text, int new_line, uint32_t colour) {
    // The placeholder is resolved first, because in g_normal_colour the same value means "not
    // learned yet".
    if (colour == kMessageTextColour) colour = text_colour_;
    if (g_normal_colour == kMessageTextColour) {
        std::string upper = text;
        for (char &c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        // The error and warning colours never become the normal one: their
        // lines reach here without the marks the text test looks for.
        const bool marked = colour == kMessageErrorColour || colour == kMessageWarningColour;
        if (!marked && upper.find("(E)") == std::string::npos && upper.compare(0, 3, "(W)") != 0)
            g_normal_colour = colour;
    }
    if (new_line) {
        // One place of kMessageLineBuffer stays free, so at most 1023 characters are kept.
        line_buffer_ = text.substr(0, size_t(kMessageLineBuffer - 1));
        append_text("\r\n" + line_buffer_, 0);
    } else {
        line_buffer_ += text;
        if (line_buffer_.size() >= size_t(kMessageLineBuffer)) line_buffer_.resize(size_t(kMessageLineBuffer - 1));
        // The whole buffer goes in, and append_text finds the new part by comparing it with
        // last_text_.
        append_text(line_buffer_, 1);
    }
    if (colour != g_normal_colour) view_.colour_last_line(colour);
    // Comes last, so that text inserted later does not take on an error line's colour.
    view_.colour_insertion(text_colour_);
}

int MessageLog::append_text(const std::string &text, int mode) {
    // Trims before the insertion and in bulk: with 700 lines allowed, the first 175 go at once
    // when the count passes 700, so the next trim is many lines away.
    if (view_.line_count() > buffer_lines_) view_.remove_lines_before(buffer_lines_ / 4);
    std::string insert = text;
    if (mode == 1) {
        if (!last_text_.empty() && last_text_[0] == '\n') {
            last_text_.clear();
        } else {
            std::string previous;
            for (char c : last_text_)
                if (c != '\n' && c != '\r') previous += c;
            // After "\r\nabc" the previous text is "abc", so a continuation "abcdef" inserts only
            // "def". An empty previous text matches at 0 and a missing one is not found; either
            // way the whole text goes in.
            const size_t at = text.find(previous);
            if (at != std::string::npos) insert = text.substr(at + previous.size());
        }
    }
    last_text_ = text;
    view_.append(insert);
    view_.colour_last_line(text_colour_);
    return int(last_text_.size());
}
