// A working folder with a settings file naming a device configuration,
// fresh plot settings, device model and state, and captured messages (the
// console build prints them on standard output).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/keyword_records.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/plot_settings.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/rt_fixture.h"

class DeviceFixture : public RtFixture {
protected:
    void SetUp() override {
        RtFixture::SetUp();
        con_reset();
        command_input_reset();
        plot_settings_reset();
        device_model_reset();
        device_state_reset();
        driver_routines_reset();
        settings_reset();
    }
    void TearDown() override {
        if (capturing_) messages();
        // The start-up's global state: the kernel's line sink, the file
        // layer's start folder and the message catalogue.
        reset_output_sink();
        velko::file_locations_reset();
        int status = 0;
        utility_message_file(0, &status);
        message_file_reopen(VELKO_MSG_FILE, &status);
        rr_close();
        plot_output_reset();
        driver_routines_reset();
        device_data_hooks() = DeviceDataHooks();
        device_model_reset();
        device_state_reset();
        plot_settings_reset();
        command_input_reset();
        settings_reset();
        con_reset();
        RtFixture::TearDown();
    }
    void write(const std::string &name, const std::string &text) {
        std::ofstream out(folder_ + "/" + name, std::ios::binary);
        out << text;
    }
    // The settings file names the configuration file (as the -ini= file).
    void use_dcf(const std::string &dcf_text, const std::string &setting = "plot.dcf") {
        write("plot.dcf", dcf_text);
        write("velko.ini", "[dummy]\ndriverconfigfile=" + setting + "\n");
        config_use_ini_file((folder_ + "/velko.ini").c_str());
    }
    void capture() {
        testing::internal::CaptureStdout();
        capturing_ = true;
    }
    std::string messages() {
        std::fflush(stdout);
        capturing_ = false;
        return testing::internal::GetCapturedStdout();
    }
    bool capturing_ = false;
};
