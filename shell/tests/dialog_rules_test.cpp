// The rules of the command dialogs: box kinds, the prompt's place, the file
// dialog's filter, chosen type, joined answer and start folder, and the
// folder dialog's labels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/file_layer/file_locations.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/dialog_rules.h"
#include "shell/core/controls/message_box_layout.h"

namespace {

// Sets a setting for the test's length, then puts back what was there.
class ScopedSetting {
public:
    ScopedSetting(const char *name, const char *value) : name_(name) {
        const char *old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedSetting() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char *name_;
    bool had_ = false;
    std::string old_;
};

TEST(DialogRules, BoxKindsGiveSoundButtonsAndDefault) {
    struct Case {
        int kind, default_button;
        BoxSound sound;
        std::vector<int> buttons;
        int default_id;
    };
    const Case cases[] = {
        {1, 2, BoxSound::kQuestion, {kIdYes, kIdNo}, kIdNo},
        {1, 1, BoxSound::kQuestion, {kIdYes, kIdNo}, kIdYes},
        {2, 9, BoxSound::kError, {kIdYes, kIdNo}, kIdYes},
        {3, 1, BoxSound::kError, {kIdOk}, kIdOk},
        {4, 1, BoxSound::kInformation, {kIdOk}, kIdOk},
        {5, 1, BoxSound::kInformation, {kIdOk}, kIdOk},
        {6, 3, BoxSound::kQuestion, {kIdYes, kIdNo, kIdCancel}, kIdCancel},
        {7, 2, BoxSound::kError, {kIdYes, kIdNo, kIdCancel}, kIdNo},
        {42, 1, BoxSound::kNone, {kIdOk}, kIdOk},
    };
    for (const Case &c : cases) {
        const BoxKind b = box_kind(c.kind, c.default_button);
        EXPECT_EQ(b.sound, c.sound) << c.kind;
        if (c.kind != 5) {  // 5 has no icon to tell it by
            EXPECT_EQ(box_sound(b.style), c.sound) << c.kind;
        }
        const MessageBoxForm form = message_box_form(b.style);
        std::vector<int> ids;
        for (const MessageBoxButton &button : form.buttons) ids.push_back(button.id);
        EXPECT_EQ(ids, c.buttons) << c.kind;
        EXPECT_EQ(form.default_id, c.default_id) << c.kind << " default " << c.default_button;
    }
    EXPECT_EQ(message_box_form(box_kind(3, 1).style).icon, MessageBoxIcon::kError);
    EXPECT_EQ(message_box_form(box_kind(5, 1).style).icon, MessageBoxIcon::kNone);
    EXPECT_EQ(box_text(""), " ");
    EXPECT_EQ(box_text("Go on?"), "Go on?");
}

TEST(DialogRules, PromptDialogCentresOnTheMainWindowOrKeepsItsOffset) {
    // Main window 100,50 .. 1100,850.
    struct Case {
        int x, y, left, top;
    };
    const Case cases[] = {{-1, -1, 440, 390}, {-1, 30, 440, 390}, {20, -1, 440, 390}, {20, 30, 120, 80}, {0, 0, 100, 50}};
    for (const Case &c : cases) {
        const DialogPlace p = prompt_dialog_place(100, 50, 1100, 850, c.x, c.y);
        EXPECT_EQ(p.x, c.left) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.top) << c.x << "," << c.y;
    }
    EXPECT_EQ(prompt_dialog_caption(""), "Velko Prompt Dialog");
    EXPECT_EQ(prompt_dialog_caption("Size"), "Size");
}

TEST(DialogRules, FileDialogFiltersTypesAndJoins) {
    struct FilterCase {
        const char *filter, *toolkit;
        int types;
    };
    const FilterCase filters[] = {
        {"", "All Files (*.*)|*.*", 1},
        {"   ", "All Files (*.*)|*.*", 1},
        {"  Models|*.mod||", "Models|*.mod", 1},
        {"Models|*.mod|Text|*.txt;*.dat||", "Models|*.mod|Text|*.txt;*.dat", 2},
        {"A|*.a|B|*.b|C|*.c", "A|*.a|B|*.b|C|*.c", 3},
    };
    for (const FilterCase &c : filters) {
        EXPECT_EQ(file_dialog_toolkit_filter(c.filter), c.toolkit) << c.filter;
        EXPECT_EQ(file_dialog_type_count(c.filter), c.types) << c.filter;
    }
    EXPECT_EQ(file_dialog_filter(""), "All Files (*.*)|*.*||");

    struct TypeCase {
        const char *value;
        int count, index;
    };
    const TypeCase types[] = {{"3", 4, 2}, {" 3 ", 4, 2}, {"1", 4, 0}, {"0", 4, 0},  {"-2", 4, 0},
                              {"abc", 4, 0}, {"2x", 4, 0}, {"", 4, 0},  {"9", 3, 2}};
    for (const TypeCase &c : types) EXPECT_EQ(file_dialog_type_index(c.value, c.count), c.index) << c.value;

    struct JoinCase {
        std::vector<std::string> paths;
        const char *separator, *joined;
    };
    const JoinCase joins[] = {
        {{"a.mod", "b.mod"}, " ; ", "a.mod;b.mod"},
        {{"a.mod", "b.mod"}, "", "a.modb.mod"},
        {{"a.mod", "b.mod", "c.mod"}, "\t,", "a.mod,b.mod,c.mod"},
        {{"only.mod"}, ";", "only.mod"},
        {{}, ";", ""},
    };
    for (const JoinCase &c : joins) EXPECT_EQ(file_dialog_join(c.paths, c.separator), c.joined) << c.separator;

    EXPECT_STREQ(file_dialog_accept_setting(1), "FILE_DIALOG_OPEN_BUTTON");
    EXPECT_STREQ(file_dialog_accept_setting(2), "FILE_DIALOG_OPEN_BUTTON");
    EXPECT_STREQ(file_dialog_accept_setting(3), "FILE_DIALOG_SAVE_BUTTON");
    EXPECT_STREQ(file_dialog_accept_setting(4), "FILE_DIALOG_SAVE_BUTTON");
}

TEST(DialogRules, FileDialogStartsInTheWorkingFolderOrTheResolvedOne) {
    char here[4096] = {};
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(file_dialog_start_folder(""), here);
    EXPECT_EQ(file_dialog_start_folder("."), here);
    EXPECT_EQ(file_dialog_start_folder("/tmp"), "/tmp");
    // A relative folder is taken from the working folder.
    EXPECT_EQ(file_dialog_start_folder("sub"), std::string(here) + "/sub");
}

// Drive letters in both spellings go through the location settings.
TEST(DialogRules, FileDialogStartFolderMapsDriveLetters) {
    char tmpl[] = "/tmp/velko-dialogs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string home = tmpl;
    {
        std::ofstream ini(home + "/velko.ini");
        ini << "[locations]\nD:=/data-of-d\n";
    }
    {
        ScopedSetting velko_home("VELKO_HOME", home.c_str());
        settings_reset();
        velko::file_locations_reset();
        EXPECT_EQ(file_dialog_start_folder("//d/parts"), "/data-of-d/parts");
        EXPECT_EQ(file_dialog_start_folder("d:\\parts"), "/data-of-d/parts");
        EXPECT_EQ(file_dialog_start_folder(" D:/parts "), "/data-of-d/parts");
    }
    settings_reset();
    velko::file_locations_reset();
    std::filesystem::remove_all(home);
}

// FILE ..., os: the system's own list of types, the third chosen when
// nothing else is set, and its own captions.
TEST(DialogRules, PlainFileDialogKeepsItsOwnTypesAndCaptions) {
    const std::string filter = plain_file_dialog_filter();
    EXPECT_EQ(file_dialog_type_count(filter), 9);
    EXPECT_EQ(filter.rfind("All|*.*|Text|*.dat;*.asc;*.tab;*.men;*.cmd;*.dlg|Models|*.MOD|", 0), 0u) << filter;
    EXPECT_NE(filter.find("|Images|*.tif;*.gif;*.bmp;*.tga;*.ps|"), std::string::npos) << filter;
    EXPECT_EQ(filter.substr(filter.size() - 20), "|AutoCAD|*.dxf;*.dwg") << filter;

    struct TypeCase {
        const char *value;
        int index;
    };
    const TypeCase types[] = {{"", 2}, {"  ", 2}, {"1", 0}, {"9", 8}, {"12", 8}, {"0", 0}, {"abc", 0}};
    for (const TypeCase &c : types) EXPECT_EQ(plain_file_dialog_type_index(c.value), c.index) << c.value;

    EXPECT_STREQ(plain_file_dialog_caption(1), "Open");
    EXPECT_STREQ(plain_file_dialog_caption(2), "Open");
    EXPECT_STREQ(plain_file_dialog_caption(3), "Save As");
    EXPECT_STREQ(plain_file_dialog_caption(4), "Save As");
}

TEST(DialogRules, SettingsDropLeadingBlanksAndBlankMeansUnset) {
    {
        ScopedSetting s("FILE_DIALOG_SAVE_BUTTON", "  Keep it ");
        EXPECT_EQ(dialog_setting("FILE_DIALOG_SAVE_BUTTON"), "Keep it ");
    }
    EXPECT_EQ(dialog_setting("FILE_DIALOG_SAVE_BUTTON"), "");

    {
        ScopedSetting ok("FOLDER_DIALOG_OK_BUTTON", nullptr), cancel("FOLDER_DIALOG_CANCEL_BUTTON", "   "),
            add("FOLDER_DIALOG_NEW_BUTTON", nullptr), edit("FOLDER_DIALOG_EDIT_LABEL", nullptr);
        const FolderDialogTexts t = folder_dialog_texts("   ", " Pick one");
        EXPECT_EQ(t.ok, "Ok");
        EXPECT_EQ(t.cancel, "Cancel");
        EXPECT_EQ(t.new_button, "");
        EXPECT_EQ(t.edit_label, "");
        EXPECT_EQ(t.caption, "");  // blanks only keep the dialog's own caption
        EXPECT_EQ(t.prompt, "Pick one");
    }
    {
        ScopedSetting ok("FOLDER_DIALOG_OK_BUTTON", "Take"), add("FOLDER_DIALOG_NEW_BUTTON", "   New one"),
            edit("FOLDER_DIALOG_EDIT_LABEL", "Name:");
        const FolderDialogTexts t = folder_dialog_texts("  Folders", "");
        EXPECT_EQ(t.ok, "Take");
        EXPECT_EQ(t.new_button, "New one");
        EXPECT_EQ(t.edit_label, "Name:");
        EXPECT_EQ(t.caption, "Folders");
    }
}

}  // namespace
