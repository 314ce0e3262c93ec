// Repeating a bracket list of the statement being read: the creation
// commands ask for the list written in "[...]" to be given again n times,
// as if the user had typed it after the statement's bracket.
#include <string>

#include "cmdlang/files/file_control.h"
#include "cmdlang/input/input_levels.h"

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
    cmd_set_position(close + 1);
    const std::string once = "," + inside;
    for (int i = 0; i < n; ++i) cmd_push_back_string(once.c_str());
    return 1;
}
