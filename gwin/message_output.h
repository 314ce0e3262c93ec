// The message window as the end of every output line: GIF_message shows
// one piece of a line in the shell's message window, coloured by the
// line's prefix (red for a line that begins with "(E)", blue for "(W)",
// both shown without the three prefix characters); the message route
// hands the kernel's finished lines to it in pieces of at most 255
// characters, so that a line of any length arrives whole.
#pragma once

// Longest piece of a line handed to the message window at once.
constexpr int kMessagePieceMax = 255;

extern "C" {
// One piece of a line: ends_line 1 closes the line, 0 leaves it open so
// that the next piece continues it. Only the piece that starts a line is
// looked at for a prefix; the pieces that continue it keep its colour.
void GIF_message(const char *text, int ends_line);
}

// 1: the kernel's output lines go through GIF_message to the installed
// shell; 0: back to the kernel's own output.
void gwin_route_messages(int on);
// Forgets an open line (start-up and tests).
void gwin_message_reset(void);
