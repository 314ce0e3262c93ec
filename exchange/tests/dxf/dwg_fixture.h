// The DWG/DXF layer's settings, tables and the settings store back to their
// program-start state around each test; a scratch folder for its files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "cmdlang/coordinates/working_plane.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/mapping_tables.h"
#include "kernel/state/settings.h"
#include "exchange/testing/dwg_testing.h"

class DwgLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        restore();
        saved_dashes_ = dash_table();
        char t[] = "/tmp/velko_dwg_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir_ = t;
    }
    void TearDown() override {
        restore();
        dash_table() = saved_dashes_;
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    static void restore() {
        settings_reset();
        dwg_settings_reset();
        mapping_tables_reset();
    }
    static void set(const std::string &key, const std::string &value) { vel_putenv((key + "=" + value).c_str()); }
    // Writes a file in the scratch folder (bytes as given); its path.
    std::string file(const std::string &name, const std::string &bytes) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string dir_;
    DashTable saved_dashes_;
};
