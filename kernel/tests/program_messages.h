// Test support: the program's own message file, messages switched on and the
// IF-error flag and GlobalStatus cleared, for tests that compare the lines
// the kernel prints.
#pragma once

#include <gtest/gtest.h>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

class ProgramMessages : public ::testing::Test {
protected:
    void SetUp() override {
        int status = -1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        set_command_file_running(0);
        set_iferr_state(0);
        set_last_status(0);
    }
    void TearDown() override { set_messages_suppressed(0); }
};
