// VERSION and FAULTS ?: the program's version line, and the fault report
// file of the setting FaultFile (section debug) listed, or an error line
// when none is named or it cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "shell/bridge.h"

namespace {

std::string run(const char *line) {
    // The capture must exist before the line is entered, and its text is copied into the result
    // before the capture is destroyed.
    OutputCapture capture;
    bridge_enter_line(line);
    return capture.text();
}

class FileOperations : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        // The settings source outlives a test, so its mode and name are noted here, before
        // use_fault_file switches it, for TearDown to put back.
        mode_ = config_source_mode();
        source_ = settings_source_name();
        // mkdtemp writes the folder's real name over the six X's, so this has to be a writable
        // array.
        char pattern[] = "/tmp/file_operations_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // Mode 2 is restored as a registry key, and every other mode as an ini file.
        if (mode_ == 2)
            config_use_registry_key(source_.c_str());
        else
            config_use_ini_file(source_.c_str());
        set_iferr(0);
        EXPECT_EQ(std::system(("rm -rf " + folder_).c_str()), 0);
    }
    // Settings of this test's own file, with FaultFile as given.
    void use_fault_file(const std::string &name) {
        const std::string ini = folder_ + "/velko.ini";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the settings are pointed at it.
        std::ofstream(ini) << "[debug]\nFaultFile=" << name << "\n";
        config_use_ini_file(ini.c_str());
    }
    int mode_ = 0;
    std::string source_, folder_;
};

TEST_F(FileOperations, VersionNamesTheProgramAndItsVersion) {
    const std::string out = run("VERSION");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(out.rfind("velko-occ 1.0", 0), 0u) << out;
    EXPECT_EQ(out.find("not available"), std::string::npos) << out;
}

TEST_F(FileOperations, FaultsListsTheFaultFileOrSaysWhyNot) {
    use_fault_file("");
    std::string out = run("FAULTS ?");
    EXPECT_NE(out.find("(E) No fault file is named"), std::string::npos) << out;
    EXPECT_NE(get_iferr(), 0);
    set_iferr(0);

    use_fault_file(folder_ + "/missing.txt");
    out = run("FAULTS ?");
    EXPECT_NE(out.find("missing.txt"), std::string::npos) << out;
    EXPECT_NE(get_iferr(), 0);
    // The last case expects zero, so the flag raised for the missing file must not carry over.
    set_iferr(0);

    const std::string faults = folder_ + "/Faults.txt";
    std::ofstream(faults) << "first fault\nsecond fault\n";
    use_fault_file(faults);
    out = run("FAULTS ?");
    EXPECT_NE(out.find("first fault\nsecond fault"), std::string::npos) << out;
    EXPECT_EQ(get_iferr(), 0);
}

}  // namespace
