// The export log: made on its first line only, EXPORT_LOG after the export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "exchange/dxf/export/export_log.h"
#include "exchange/tests/dxf/dwg_fixture.h"

using ExportLog = DwgLayerTest;

TEST_F(ExportLog, LinesGoIntoTheLogNamedAfterTheFile) {
    const std::string part = dir_ + "/part.dxf";
    export_log_begin(part);
    EXPECT_EQ(access((part + ".log").c_str(), F_OK), -1);  // nothing written yet
    export_log_write("Self intersecting object identified at  (1.000000,2.000000,3.000000)");
    export_log_write("second");
    export_log_end();
    std::ifstream in(part + ".log");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Self intersecting object identified at  (1.000000,2.000000,3.000000)\nsecond\n");
    char *v = vel_getenv("EXPORT_LOG");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "yes");
    free(v);
    // After the export lines are lost, and an export without warnings says no.
    export_log_write("late");
    export_log_begin(dir_ + "/none/x.dxf");
    export_log_write("lost: the folder does not exist");
    export_log_end();
    v = vel_getenv("EXPORT_LOG");
    EXPECT_STREQ(v, "no");
    free(v);
    std::ifstream again(part + ".log");
    const std::string same((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(same, text);
}
