// The console, the command input, the settings and the system hooks as at
// start-up around each test of the main program and its "Plot>" loop; the
// unit table is emptied afterwards as well.
#pragma once
#include <gtest/gtest.h>

#include "plotutil/command_line.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/testing/plot_testing.h"

class PlotLoopFixture : public testing::Test {
protected:
    void SetUp() override {
        con_reset();
        command_input_reset();
        plot_settings_reset();
        plot_system_hooks() = PlotSystemHooks();
    }
    void TearDown() override {
        plot_system_hooks() = PlotSystemHooks();
        plot_settings_reset();
        command_input_reset();
        rt_reset_units();
        con_reset();
    }
};
