// The command edit's text from the graphics windows' keys, and the shell's
// path expansion into a caller's buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/core/text/command_text.h"
#include "shell/core/text/expand_path.h"

namespace {

std::string g_edit;

void fake_edit(const char *text, int replace) {
    if (replace) g_edit = text;
    else g_edit += text;
}

TEST(CommandText, KeysAppendAndNewLineOrATextClears) {
    shell_set_command_text_sink(fake_edit);
    g_edit = "LIN";
    struct Step {
        int character;
        const char *text;
        const char *edit;
    };
    const Step steps[] = {
        {'E', nullptr, "LINE"}, {'S', nullptr, "LINES"}, {'\n', nullptr, ""},
        {'1', nullptr, "1"},    {'2', "ignored", ""},    {'x', "", ""},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(shell_type_command_char(s.character, s.text), 0);
        EXPECT_EQ(g_edit, s.edit) << "after '" << char(s.character) << "'";
    }
    shell_set_command_edit_text("12,5");
    EXPECT_EQ(g_edit, "12,5");
    shell_set_command_edit_text(nullptr);
    EXPECT_EQ(g_edit, "");
    shell_set_command_text_sink(nullptr);
    g_edit = "kept";
    EXPECT_EQ(shell_type_command_char('a', nullptr), 0);  // no command edit: nothing
    EXPECT_EQ(g_edit, "kept");
}

TEST(ExpandPath, ExpandsPadsAndRefusesWhatDoesNotFit) {
    setenv("ENVCHAR", "$", 1);
    setenv("PICS", "/srv/pictures", 1);
    char out[32];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(shell_expand_path("$PICS/a.bmp", out, sizeof out), 1);
    EXPECT_STREQ(out, "/srv/pictures/a.bmp");
    for (size_t i = std::strlen(out); i < sizeof out; ++i) ASSERT_EQ(out[i], 0) << "byte " << i;
    EXPECT_EQ(shell_expand_path("plain/b.bmp", out, sizeof out), 1);
    EXPECT_STREQ(out, "plain/b.bmp");
    // 19 characters need 20 bytes: 19 is too small, and a cut name is
    // never handed on.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(shell_expand_path("$PICS/a.bmp", out, 19), 0);
    for (size_t i = 0; i < 19; ++i) ASSERT_EQ(out[i], 0) << "byte " << i;
    EXPECT_EQ(out[19], 'x');  // nothing past the given length
    EXPECT_EQ(shell_expand_path("$PICS/a.bmp", out, 20), 1);
    EXPECT_STREQ(out, "/srv/pictures/a.bmp");
    // Past the kernel's own full-path buffer.
    setenv("PICS", ("/" + std::string(200, 'p')).c_str(), 1);
    char wide[1024];
    EXPECT_EQ(shell_expand_path("$PICS/$PICS", wide, sizeof wide), 0);
    EXPECT_EQ(wide[0], 0);
    unsetenv("PICS");
    unsetenv("ENVCHAR");
}

}  // namespace
