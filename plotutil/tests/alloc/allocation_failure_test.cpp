// Allocation failures in the plotting utility. This program replaces the
// global operator new: while armed, every allocation of at least the armed
// size fails as it does when the memory is used up. A plot file's record
// that cannot be read is then refused naming the record, a command that
// cannot finish ends with its message, and in both cases the run goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/plot_settings.h"
#include "plotutil/rt_units.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/plot_loop_fixture.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

// 0: nothing fails.
std::atomic<size_t> g_fail_from{0};

void *allocate(size_t size) {
    const size_t from = g_fail_from.load();
    if (from != 0 && size >= from) throw std::bad_alloc();
    if (void *p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Allocations of at least `bytes` fail while one lives.
class FailingAllocations {
public:
    explicit FailingAllocations(size_t bytes) { g_fail_from = bytes; }
    ~FailingAllocations() { g_fail_from = 0; }
};

}  // namespace

void *operator new(size_t size) { return allocate(size); }
void *operator new[](size_t size) { return allocate(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, size_t) noexcept { std::free(p); }
void operator delete[](void *p, size_t) noexcept { std::free(p); }

namespace {

// A polygon of the most vertices a record may have: the scan reads them
// into one block of 8000 bytes.
Words largest_polygon() {
    Words w = header(10, 10, 0, 0);
    append(w, {kPlotPolygon, kMaxPolygonVertices, 0, 0, 0});
    for (int i = 0; i < kMaxPolygonVertices; ++i) append(w, {real(i % 10), real(i % 7)});
    append(w, {kPlotEnd});
    return w;
}

class PlotScanMemory : public PlotFixture {
protected:
    int scan_failing(const std::string &name, size_t bytes, std::string *out) {
        EXPECT_TRUE(plot_words_open(path(name)));
        capture();
        int ok = -1;
        {
            const FailingAllocations failing(bytes);
            ok = plot_file_scan();
        }
        *out = messages();
        plot_words_close();
        return ok;
    }
};

TEST_F(PlotScanMemory, ARecordThatCannotBeReadRefusesTheFileNamingItAndTheNextScanGoesOn) {
    write_words("poly.plo", largest_polygon());
    std::string out;
    EXPECT_EQ(scan_failing("poly.plo", 8000, &out), 0) << out;
    EXPECT_NE(out.find(" (E) Not enough memory to read record -12 \n"), std::string::npos) << out;
    // The same file with the memory there: read to its end.
    clear();
    EXPECT_EQ(scan("poly.plo", &out), 1) << out;
    EXPECT_EQ(out.find("(E)"), std::string::npos) << out;
    EXPECT_EQ(nominated_files().total_records, 3);
}

class PlotLoopMemory : public PlotLoopFixture {};

TEST_F(PlotLoopMemory, ACommandThatRunsOutOfMemoryEndsWithItsMessageAndTheLoopGoesOn) {
    // The driver's SET command takes a block of a megabyte: refused while
    // allocations of a megabyte fail.
    static std::vector<std::string> ran;
    ran.clear();
    plot_system_hooks().set_command = [] {
        char token[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(token, &length, &delimiter);
        std::vector<char> block(size_t(1) << 20);
        ran.push_back(token);
    };
    command_input().login_file = std::tmpfile();
    std::fputs("PAPER A4\nPAPER A3\nBYE\n", command_input().login_file);
    std::rewind(command_input().login_file);
    testing::internal::CaptureStdout();
    char *argv[] = {nullptr};
    int status = -1;
    {
        const FailingAllocations failing(size_t(1) << 20);
        status = plot_main(0, argv);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << out;
    const std::string message = " (E) Not enough memory to finish the command PAPER \n";
    const size_t first = out.find(message);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(message, first + 1), std::string::npos) << "the second line ran too:\n" << out;
    EXPECT_TRUE(ran.empty());
    // With the memory there the same lines run to their end.
    command_input_reset();
    command_input().login_file = std::tmpfile();
    std::fputs("PAPER A4\nBYE\n", command_input().login_file);
    std::rewind(command_input().login_file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(plot_main(0, argv), 0);
    const std::string again = testing::internal::GetCapturedStdout();
    EXPECT_EQ(again.find("(E)"), std::string::npos) << again;
    EXPECT_EQ(ran, std::vector<std::string>{"PAPER"});
}

}  // namespace
