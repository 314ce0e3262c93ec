// The DDE conversation protocol on a local stream socket. Every message is
// one frame: a 32-bit length in big-endian byte order (of what follows),
// one kind byte, then the payload. The client sends
//   'C' service NUL topic   open the conversation (the first frame)
//   'R' item                request the item as text
//   'P' item NUL data       poke the data to the item
//   'E' data                execute the command line
//   'A' item / 'a' item     advise start / stop
//   'D'                     end the conversation (no answer)
// and the server answers each (but 'D') with one frame of kind 'Y' (done,
// the payload is the data of a request) or 'N' (refused, no payload).
#pragma once
#include <string>

namespace velko {

struct DdeFrame {
    char kind = 0;
    std::string payload;
};

// Frames above this size are refused when read (a conversation that sends
// one is ended).
constexpr size_t kDdeFrameMax = 1 << 20;

// Writes the whole frame; false when the socket fails or the peer is gone.
bool dde_write_frame(int fd, char kind, const std::string &payload);

enum class DdeReadResult { kOk, kTimeout, kClosed };
// Reads one frame, waiting at most timeout_ms for all of it (negative: no
// limit). kClosed when the peer ended the conversation, sent a frame too
// large or broke off inside one.
DdeReadResult dde_read_frame(int fd, int timeout_ms, DdeFrame *frame);

}  // namespace velko
