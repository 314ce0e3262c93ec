// Test fixture of the file layer: every test runs in a fresh temporary
// working folder with its own settings folder, the program's message file
// and no unit open.
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "kernel/file_layer/file_locations.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/state/settings.h"

class FileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char here[PATH_MAX];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_cwd_ = here;
        char tmpl[] = "/tmp/velko-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ + "/home");
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        setenv("VELKO_HOME", (dir_ + "/home").c_str(), 1);
        settings_reset();
        velko::file_locations_reset();
        file_units_init(nullptr);
        modcache_switch(0, 0);
        int status = -1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        set_iferr_state(0);
    }

    void TearDown() override {
        units_close_all();
        modcache_switch(0, 0);
        settings_reset();
        if (chdir(old_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_cwd_;
        std::filesystem::remove_all(dir_);
    }

    // Writes the settings file and makes the file layer read it.
    void use_settings(const std::string &ini_text) {
        write_file(dir_ + "/home/velko.ini", ini_text);
        settings_reset();
        file_locations_init();
    }

    static void write_file(const std::string &path, const std::string &bytes) {
        std::ofstream f(path, std::ios::binary);
        f << bytes;
    }

    static std::string read_file(const std::string &path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    // The text of a numbered message of the program's message file.
    static std::string message(int group, int number) {
        char text[96] = {};
        get_message_text_by_value(group, number, text);
        return text;
    }

    std::string dir_;
    std::string old_cwd_;
};
