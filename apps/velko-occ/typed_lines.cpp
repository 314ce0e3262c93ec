// Standard input of the text-only program, one line at a time.
#include "apps/velko-occ/typed_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kernel/messages/output.h"
#include "platform/event_loop.h"

namespace {

// No statement needs a line anywhere near this long; a longer one is read
// to its end and dropped, so a runaway input costs neither time nor memory.
constexpr size_t kLongestTypedLine = size_t(1) << 20;

struct TypedInput {
    std::string pending;    // read but not yet given out
    size_t searched = 0;    // the first bytes of pending that hold no newline
    bool dropping = false;  // inside a line that was too long
    bool ended = false;
    bool terminal = false;  // standard input is a terminal
};

TypedInput &typed_input() {
    static TypedInput input;
    return input;
}

// A whole line out of pending, when it holds one. Only the bytes added
// since the last look are searched, so a long line costs its length once.
// A line past the longest one allowed is reported once and dropped up to
// its newline.
bool take_line(std::string *line) {
    TypedInput &in = typed_input();
    std::string &pending = in.pending;
    for (;;) {
        const size_t end = pending.find('\n', in.searched);
        if (end == std::string::npos) {
            if (pending.size() > kLongestTypedLine && !in.dropping) {
                vel_printf("(E) A typed line of more than %zu characters is ignored\n", kLongestTypedLine);
                in.dropping = true;
            }
            if (in.dropping) pending.clear();
            in.searched = pending.size();
            return false;
        }
        in.searched = 0;
        if (in.dropping) {
            pending.erase(0, end + 1);
            in.dropping = false;
            continue;
        }
        line->assign(pending, 0, end);
        pending.erase(0, end + 1);
        if (!line->empty() && line->back() == '\r') line->pop_back();
        return true;
    }
}

}  // namespace

void typed_lines_start() { typed_input().terminal = isatty(0) == 1; }

bool typed_lines_at_terminal() { return typed_input().terminal; }

bool read_typed_line(std::string *line) {
    TypedInput &in = typed_input();
    line->clear();
    if (take_line(line)) return true;
    char block[4096];
    while (!in.ended) {
        if (!event_loop_wait_readable(0)) {
            in.ended = true;
            break;
        }
        const ssize_t n = read(0, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            in.ended = true;
            break;
        }
        in.pending.append(block, size_t(n));
        if (take_line(line)) return true;
    }
    // The end of input: a last line without its newline still counts.
    if (in.pending.empty()) return false;
    line->swap(in.pending);
    in.pending.clear();
    in.searched = 0;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

bool typed_input_ended() { return typed_input().ended && typed_input().pending.empty(); }

int typed_line_terminal_read(char *text, int limit) {
    std::string line;
    if (!read_typed_line(&line) || limit <= 0) return 0;
    const int n = std::min(int(line.size()), limit);
    std::memcpy(text, line.data(), size_t(n));
    return n;
}
