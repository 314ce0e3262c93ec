// A fixture for the file utilities: a private folder made the working
// folder for the test, the message file opened, and small helpers to write,
// read and inspect files in it.
#pragma once
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "platform/temp_files.h"

// Gives a test a private working folder, so the relative names passed to commands and helpers
// resolve inside it. SetUp opens the message file and the file units, clears the error flag, then
// creates the folder and moves into it, remembering the old one. TearDown goes back before it
// deletes the tree. The helpers work on whatever folder is current, so a test that changes folder
// also changes what they see.
class FileUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        char envchar = 0;
        file_units_init(&envchar);
        set_iferr(0);
        folder_ = velko::make_private_folder(velko::temp_folder(), "velko-futil-");
        ASSERT_FALSE(folder_.empty());
        char here[4096];
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        // Saved before the move, since the way back could not be asked for afterwards.
        old_ = here;
        ASSERT_EQ(::chdir(folder_.c_str()), 0);
    }
    void TearDown() override {
        // If the way back fails, the assertion leaves TearDown here and the tree is not deleted
        // while the process still stands in it.
        ASSERT_EQ(::chdir(old_.c_str()), 0);
        remove_tree(folder_);
    }
    static void remove_tree(const std::string &path) {
        // Whether opendir succeeds decides between folder and file. Contents go first because
        // rmdir takes an empty folder only.
        if (DIR *dir = opendir(path.c_str())) {
            while (dirent *e = readdir(dir)) {
                const std::string n = e->d_name;
                if (n == "." || n == "..") continue;
                remove_tree(path + "/" + n);
            }
            closedir(dir);
            ::rmdir(path.c_str());
        } else {
            std::remove(path.c_str());
        }
    }
    static void write(const std::string &name, const std::string &bytes) {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the next command reads it. Binary mode and the string's own length keep zero
        // bytes intact.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read(const std::string &name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool exists(const std::string &name) {
        struct stat st;
        // lstat looks at the entry itself, so a symbolic link whose target is gone still counts as
        // existing.
        return ::lstat(name.c_str(), &st) == 0;
    }
    static int mode_of(const std::string &name) {
        struct stat st;
        // Permission bits alone, without the file type; -1 cannot be mistaken for a mode and means
        // that stat failed.
        return ::stat(name.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    // The names in the working folder.
    static std::set<std::string> names() {
        // Names starting with a dot are left out, so a hidden leftover does not show in a
        // comparison. The set makes the result independent of the order readdir gives.
        std::set<std::string> out;
        if (DIR *dir = opendir(".")) {
            while (dirent *e = readdir(dir))
                if (e->d_name[0] != '.') out.insert(e->d_name);
            closedir(dir);
        }
        return out;
    }
    std::string folder_, old_;
};
