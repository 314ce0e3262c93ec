// Reading a model file by name: the status reports what happened instead of
// 0 whatever happened.
#include <gtest/gtest.h>

#include <string>

#include "commands/files/file_params.h"
#include "commands/settings/read_entry_points.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

TEST(ReadEntryPointsTest, StatusTellsWhetherTheModelWasRead) {
    struct Case {
        std::string name;
        int status;
    } cases[] = {
        {"", 0},
        {std::string(133, 'a'), 3},
        {"no_such_model_anywhere", 1},
    };
    for (const Case &c : cases) {
        set_iferr(0);
        OutputCapture out;
        int status = -1;
        file_params_init(c.name.c_str(), 1, 1, &status);
        EXPECT_EQ(status, c.status) << c.name.size();
        EXPECT_EQ(get_iferr(), c.status) << c.name.size();
    }
    set_iferr(0);
    file_params_reset();
}

TEST(ReadEntryPointsTest, TheBlockIsClearedBeforeEachRead) {
    file_params_set_scale(0, 4.0);
    file_params_set_reference();
    int status = -1;
    file_params_init("", 1, 0, &status);
    EXPECT_EQ(file_params().reference_flag, 0);
    EXPECT_DOUBLE_EQ(file_params().scale[0], 1.0);
    EXPECT_EQ(file_params().insert_mode, 1);
    file_params_reset();
}

}  // namespace
