// The lines of a function-key file: key numbers in range, the optional
// comma and quotes, double quotes turned into single ones, the trailing
// ";" of a key that ends its statement, and lines that name no key.
#include <gtest/gtest.h>

#include <string>

#include "commands/panel/function_keys.h"

namespace {

TEST(FunctionKeyLines, KeysTextsAndKinds) {
    const struct {
        const char *line;
        int ok, key;
        const char *text;
        int kind;
    } cases[] = {
        {" 3 ,'show all'", 1, 3, "show all", 1},
        {"5 'run;'", 1, 5, "run", 2},
        {"12,plain text", 1, 12, "plain text", 1},
        {"  7", 1, 7, "", 1},
        {"7 ,", 1, 7, "", 1},
        {"2 ,'say \"hi\"'", 1, 2, "say 'hi'", 1},
        {"4 ,'open", 1, 4, "open", 1},
        {"0 ,'x'", 0, 0, "", 0},
        {"13 ,'y'", 0, 0, "", 0},
        {"99999999999 ,'y'", 0, 0, "", 0},
        {"text without key", 0, 0, "", 0},
    };
    for (const auto &c : cases) {
        int key = 0, kind = 0;
        std::string text;
        EXPECT_EQ(parse_function_key_line(c.line, 12, &key, &text, &kind), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
        EXPECT_EQ(kind, c.kind) << c.line;
    }
}

}  // namespace
