// GIF_message and the route of the kernel's output lines to it.
#include "gwin/message_output.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gwin/shell_interface.h"
#include "kernel/messages/output.h"

namespace {

struct MessageLine {
    int open = 0;          // a line has been started and not closed
    int coloured = 0;      // the open line has a colour of its own
    uint32_t colour = 0;
};

MessageLine g_line;

// Hands a finished kernel line to the message window in pieces.
void send_line(const std::string &line) {
    size_t start = 0;
    do {
        const size_t n = std::min(line.size() - start, size_t(kMessagePieceMax));
        const std::string piece = line.substr(start, n);
        start += n;
        GIF_message(piece.c_str(), start >= line.size() ? 1 : 0);
    } while (start < line.size());
}

}  // namespace

extern "C" void GIF_message(const char *text, int ends_line) {
    if (!text) text = "";
    if (!g_line.open) {
        g_line.coloured = 0;
        if (std::strncmp(text, "(E)", 3) == 0) {
            g_line.coloured = 1;
            g_line.colour = kMessageRed;
            text += 3;
        } else if (std::strncmp(text, "(W)", 3) == 0) {
            g_line.coloured = 1;
            g_line.colour = kMessageBlue;
            text += 3;
        }
    }
    GwinShell &shell = gwin_shell();
    if (g_line.coloured)
        shell.message_line(text, ends_line, g_line.colour);
    else
        shell.message_line_default(text, ends_line);
    g_line.open = ends_line ? 0 : 1;
}

void gwin_route_messages(int on) {
    if (on)
        set_output_sink(send_line);
    else
        reset_output_sink();
}

void gwin_message_reset(void) { g_line = MessageLine(); }
