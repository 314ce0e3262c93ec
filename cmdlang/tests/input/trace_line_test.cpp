// The macro trace's line as written to trace.txt: the resident set and the
// processor time of this process in front of the statement, read beside
// what the kernel and the C library report for the same process.
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/input/echo_step.h"
#include "kernel/tests/file_layer_fixture.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

using TraceLineTest = FileLayerTest;

// The resident set in kilobytes from /proc/self/status, a file the trace
// does not read.
long status_resident_kb() {
    std::ifstream f("/proc/self/status");
    std::string key;
    long value = -1;
    while (f >> key) {
        if (key == "VmRSS:") {
            f >> value;
            return value;
        }
        f.ignore(1 << 12, '\n');
    }
    return value;
}

long clock_ms() { return long(std::clock() / (CLOCKS_PER_SEC / 1000)); }

TEST_F(TraceLineTest, TheFiguresAreThisProcesssResidentSetAndTimeBeforeTheStatement) {
    // Some megabytes touched and some processor time spent, so that neither
    // figure is near 0 by chance.
    std::vector<char> ballast(24u << 20);
    for (size_t i = 0; i < ballast.size(); i += 4096) ballast[i] = char(i);
    volatile double spin = 0;
    for (int i = 0; i < 20000000; ++i) spin = spin + i * 0.5;
    const long rss_before = status_resident_kb();
    const long ms_before = clock_ms();
    cmd_echo_step_reset();
    cmd_set_echo_mode(3);
    cmd_trace_line("TELL 'traced'");
    cmd_trace_flush();
    units_close_all();  // the trace is buffered: closing writes it out
    const long rss_after = status_resident_kb();
    const long ms_after = clock_ms();
    cmd_echo_step_reset();

    std::istringstream line(read_file("trace.txt"));
    long rss = -1, ms = -1, objects = -1, more = -1;
    std::string rest;
    ASSERT_TRUE(line >> rss >> ms >> objects >> more) << read_file("trace.txt");
    std::getline(line, rest);
    EXPECT_EQ(rest, " #TELL 'traced'");
    // The figure lies between the kernel's readings before and after, with a
    // page table's worth of slack for the two files' rounding.
    EXPECT_GE(rss, rss_before - 256) << "VmRSS " << rss_before << " kB";
    EXPECT_LE(rss, rss_after + 256) << "VmRSS " << rss_after << " kB";
    EXPECT_GT(rss, long(ballast.size() >> 10));
    EXPECT_GE(ms, ms_before - 10) << "clock() " << ms_before << " ms";
    EXPECT_LE(ms, ms_after + 10) << "clock() " << ms_after << " ms";
    EXPECT_GT(ms, 0);
    EXPECT_EQ(objects, 0);
    EXPECT_EQ(more, 0);
}

}  // namespace
