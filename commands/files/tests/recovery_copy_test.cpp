// The recovery copy: written once as many commands as the interval have
// changed the model (however many changes each made), and a copy that cannot
// be put in place leaves no temporary file behind and switches itself off.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "commands/files/recovery_copy.h"
#include "commands/files/save_actions.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "model/build/item_builders.h"
#include "model/model_files/model_files_attach.h"
#include "model/store/model_stack.h"
#include "platform/temp_files.h"

namespace {

class RecoveryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        char envchar = 0;
        file_units_init(&envchar);
        MUSTK_resetStacks();
        model_files_attach();
        recovery_save() = RecoverySave();
        folder_ = velko::make_private_folder(velko::temp_folder(), "velko-recovery-");
        ASSERT_FALSE(folder_.empty());
        const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
        int id = 0;
        ASSERT_EQ(build_vector_series_item(1, 0, 0, 0x8001, 0, a, b, &id), 1);
    }
    void TearDown() override {
        recovery_save() = RecoverySave();
        MUSTK_resetStacks();
        for (const std::string &name : entries()) {
            const std::string path = folder_ + "/" + name;
            if (::rmdir(path.c_str()) != 0) std::remove(path.c_str());
        }
        ::rmdir(folder_.c_str());
    }

    std::set<std::string> entries() const {
        std::set<std::string> out;
        if (DIR *dir = opendir(folder_.c_str())) {
            while (dirent *e = readdir(dir))
                if (e->d_name[0] != '.') out.insert(e->d_name);
            closedir(dir);
        }
        return out;
    }
    void switch_on(const std::string &name, int interval) const {
        const std::string path = folder_ + "/" + name;
        recovery_save_setup(path.c_str(), int(path.size()), interval, 1);
        ASSERT_EQ(recovery_save().on, 1);
    }
    // One command that changed the model the given number of times, then
    // the check that follows it.
    static void command(int changes) {
        for (int k = 0; k < changes; ++k) model_mark_modified();
        recovery_save_tick();
    }

    std::string folder_;
};

TEST_F(RecoveryCopyTest, WrittenOnceTheIntervalOfChangingCommandsIsReached) {
    switch_on("backup.mod", 2);
    command(3);  // many changes, one command
    EXPECT_TRUE(entries().empty());
    command(0);  // a command that changed nothing
    EXPECT_TRUE(entries().empty());
    command(1);
    EXPECT_EQ(entries(), std::set<std::string>{"backup.mod"});
    struct stat st {};
    ASSERT_EQ(::stat((folder_ + "/backup.mod").c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    EXPECT_EQ(recovery_save().changes, 0);  // counting starts again
}

TEST_F(RecoveryCopyTest, ACopyThatCannotBePutInPlaceLeavesNoTemporaryFileAndSwitchesOff) {
    // A folder stands where the copy should go.
    ASSERT_EQ(::mkdir((folder_ + "/backup.mod").c_str(), 0700), 0);
    ASSERT_EQ(std::fopen((folder_ + "/backup.mod/keep").c_str(), "w") != nullptr, true);
    switch_on("backup.mod", 1);
    command(1);
    EXPECT_EQ(recovery_save().on, 0);
    EXPECT_EQ(entries(), std::set<std::string>{"backup.mod"});
    std::remove((folder_ + "/backup.mod/keep").c_str());
}

TEST_F(RecoveryCopyTest, WithoutANameTheCopyIsNamedAfterTheProcess) {
    // "P", the process id in at least three digits, then MOD.MOD; a second
    // switch-on without a name keeps the name it has.
    const std::string digits = std::to_string(::getpid());
    const std::string want = "P" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits + "MOD.MOD";
    recovery_save_setup(nullptr, 0, 5, 1);
    EXPECT_EQ(recovery_save().on, 1);
    EXPECT_EQ(std::string(recovery_save().name), want);
    recovery_save_setup(nullptr, 0, 0, 1);
    EXPECT_EQ(std::string(recovery_save().name), want);
    EXPECT_EQ(recovery_save().interval, 5);
}

}  // namespace
