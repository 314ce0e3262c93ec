// What the transcripts cannot show of STATUS and CLASSIFY: the scripting
// layer's exchange variables listed only while an interpreter runs, a
// stop of the pager that holds across the tables listed inside the status
// listing, and a description written only when it changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "commands/files/listing/status_listing.h"
#include "graphics/picking/tablet.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

void enter(const char *line) { bridge_enter_line(line); }

// The capture lives only for this call, so the text holds what this one statement printed; it is
// copied out before the capture ends.
std::string run(const char *line) {
    OutputCapture capture;
    enter(line);
    return capture.text();
}

// At namespace scope because a lambda without captures can still count in it; the test that uses
// it sets it to 0 first.
int g_pages_asked = 0;

class StatusListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/status_listing_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // On success getcwd returns the very buffer it was given, so comparing the pointers is the
        // check for failure.
        ASSERT_EQ(getcwd(old_folder, sizeof old_folder), old_folder);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        saved_hooks_ = status_listing_hooks();
        saved_page_length_ = kernel_hooks().page_length;
        saved_page_continue_ = kernel_hooks().page_continue;
    }
    // The hooks the start-up filled come back for the tests after this one.
    void TearDown() override {
        status_listing_hooks() = saved_hooks_;
        kernel_hooks().page_length = saved_page_length_;
        kernel_hooks().page_continue = saved_page_continue_;
        // The process leaves the temporary folder before it is deleted, so later tests do not run
        // in a removed directory.
        EXPECT_EQ(chdir(old_folder), 0);
        EXPECT_EQ(std::system(("rm -rf " + folder).c_str()), 0);
    }
    std::string folder;
    char old_folder[4096] = {};
    StatusListingHooks saved_hooks_;
    decltype(kernel_hooks().page_length) saved_page_length_ = nullptr;
    decltype(kernel_hooks().page_continue) saved_page_continue_ = nullptr;
};

TEST_F(StatusListingTest, ExchangeVariablesAreListedOnlyWhileAnInterpreterRuns) {
    enter("NUMERICS PY___SHARED, PLAIN");
    enter("PY___SHARED = 7; PLAIN = 2");
    std::string text = run("STATUS 5");
    // PLAIN shows that the variables were listed at all; without it the missing PY___SHARED would
    // prove nothing.
    EXPECT_NE(text.find("PLAIN"), std::string::npos) << text;
    EXPECT_EQ(text.find("PY___SHARED"), std::string::npos) << text;
    status_listing_hooks().python_state = [] { return 1; };
    text = run("STATUS 5");
    EXPECT_NE(text.find("PY___SHARED"), std::string::npos) << text;
}

TEST_F(StatusListingTest, AStopOfThePagerInsideATableEndsTheWholeListing) {
    enter("DASH 4 = 2, 1");
    enter("DASH 5 = 1, 1");
    enter("DASH 6 = 3, 1");
    g_pages_asked = 0;
    // A page of two lines is filled by the heading and one entry, and the answer 0 declines the
    // next page. Three dashes are set so that entries remain to be cut off.
    kernel_hooks().page_length = [] { return 2; };
    kernel_hooks().page_continue = [] {
        ++g_pages_asked;
        return 0;
    };
    // The pager stops after the heading and the first dash entry: neither
    // the rest of the dash table nor the later tables and sections follow.
    const std::string text = run("STATUS 8, 9");
    // A second question would mean that the stop was forgotten when the listing moved on to
    // another table.
    EXPECT_EQ(g_pages_asked, 1);
    EXPECT_EQ(text.find("Hatch table"), std::string::npos) << text;
    EXPECT_EQ(text.find("Switches"), std::string::npos) << text;
}

TEST_F(StatusListingTest, AnUnchangedDescriptionLeavesTheFileAlone) {
    enter("LINES;A (0,0,0),(10,0,0);;");
    enter("SAVE part;");
    enter("CLASSIFY part = PUMPS");
    // A time far in the past makes a rewrite visible at once, without waiting for the clock to
    // pass a whole second.
    const utimbuf old_times = {1000000, 1000000};
    ASSERT_EQ(utime("part.mod", &old_times), 0);
    enter("CLASSIFY part = PUMPS");
    struct stat after {};
    ASSERT_EQ(stat("part.mod", &after), 0);
    EXPECT_EQ(after.st_mtime, 1000000);
    // The counterpart: a different description must touch the file, so the unchanged time above is
    // not just a statement that did nothing.
    enter("CLASSIFY part = VALVES");
    ASSERT_EQ(stat("part.mod", &after), 0);
    EXPECT_NE(after.st_mtime, 1000000);
    EXPECT_NE(run("CLASSIFY part").find("VALVES"), std::string::npos);
}

TEST_F(StatusListingTest, TheDigitiserSectionListsRegionsAndTheMenuSquaresTenALine) {
    // The fixture does not restore these tables, so the test keeps a copy; t refers to the live
    // ones.
    const TabletTables saved = tablet_tables();
    TabletTables &t = tablet_tables();
    t = TabletTables{};
    EXPECT_EQ(run("STATUS 6"), "Digitiser not configured\n");
    t.configured = 1;
    t.region_count = 1;
    // The listed scales are range over size: 400 / 200 = 2.0000 and 50 / 100 = 0.5000. The offsets
    // follow as 10 and 0, and cosine 0 with sine 1 reads as 90 degrees.
    t.regions[0].length = 200;
    t.regions[0].width = 100;
    t.regions[0].range[0] = 400;
    t.regions[0].range[1] = 50;
    t.regions[0].offset[0] = 10;
    t.regions[0].c = 0;
    t.regions[0].s = 1;
    for (int square = 1; square <= 80; ++square) t.pad_chars[square] = static_cast<unsigned char>(square);
    const std::string text = run("STATUS 6");
    t = saved;
    EXPECT_NE(text.find("Region 1 2.0000  0.5000  10.0000  0.0000  90.0000"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMenu square codes 1 2 3 4 5 6 7 8 9 10\n 11 12 13"), std::string::npos) << text;
    EXPECT_NE(text.find(" 71 72 73 74 75 76 77 78 79 80"), std::string::npos) << text;
    EXPECT_EQ(text.find(" 81"), std::string::npos) << text;
}

}  // namespace
