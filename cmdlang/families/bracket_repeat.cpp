// Repeating a bracket list of the statement being read: the creation
// commands ask for the list written in "[...]" to be given again n times,
// as if the user had typed it after the statement's bracket.
#include <string>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"

namespace {

constexpr size_t kMaxRepeatedList = 1022;
constexpr int kMaxParenthesisText = 16;

}  // namespace

extern "C" int cmd_repeat_bracket_list(int n) {
    char *position = cmd_get_position();
    char *origin = cmd_get_origin();
    if (!position || !origin) return 0;
    char *p = position;
    while (p > origin && p[-1] != '[' && p[-1] != '(') --p;
    if (p == origin) return 0;
    char *open = p - 1;
    if (*open == '(') {
        int k = 0;
        char *q = open + 1;
        while (*q && *q != ')' && k <= kMaxParenthesisText) ++q, ++k;
        if (*q != ')' || k > kMaxParenthesisText) return 0;
        while (*q && *q != '[') ++q;
        if (*q != '[') return 0;
        open = q;
    }
    int depth = 0;
    char *close = open;
    for (; *close; ++close) {
        if (*close == '[') ++depth;
        if (*close == ']' && --depth == 0) break;
    }
    if (*close != ']') return 0;
    const std::string inside(open + 1, close);
    // A longer list would not fit the text the reader takes back: refused.
    if (inside.size() > kMaxRepeatedList) return 0;
    const std::string once = "," + inside;
    // Every copy goes onto the push-back stack: a count whose copies do not
    // all fit is refused whole, before anything is pushed, so the statement
    // ends with one message instead of reading a part of the list.
    const long long room = kPushBackSlots - 1 - input_state().frame->push_count;
    if (n > 0 && static_cast<long long>(n) * static_cast<long long>(once.size()) > room) {
        cmd_error("The list cannot be repeated that many times");
        return -1;
    }
    cmd_set_position(close + 1);
    for (int i = 0; i < n; ++i) cmd_push_back_string(once.c_str());
    return 1;
}
