// The kit's DXF group writer: the same bytes as dxflib's own ASCII writer
// for every kind of group, and the output handed to the file in blocks of
// at least 64 KB, not line by line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dxflib/dl_writer_ascii.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "exchange/dxf/kit/kit_dxf_stream.h"

namespace {

// Binary mode keeps the line ends as they are on disk, which a byte comparison needs. A file that
// cannot be opened reads as an empty string.
std::string contents(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Asks the file system, so output still held in the writer's memory is not counted. A missing file
// gives -1.
long long size_on_disk(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

class KitDxfStream : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char t[] = "/tmp/velko_stream_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir_ = t;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string dir_;
};

// A template, so that both writers get the same calls in the same order and differences can come
// only from the writers.
template <typename W>
void write_groups(const W &w) {
    const double reals[] = {0, 1, -1, 0.5, 1e-7, 123456.789, 1e20, -2.5e-12, 3.14159265358979, 1.0 / 3};
    for (double r : reals) w.dxfReal(10, r);
    const int ints[] = {0, 1, -1, 70, 32767, -32768, 2147483647};
    for (int i : ints) w.dxfInt(70, i);
    const int codes[] = {0, 5, 9, 10, 62, 99, 100, 330, 1001, 1071};
    for (int c : codes) w.dxfString(c, "VALUE");
    // The literal is split after DF because a hex escape takes in all hex digits that follow, and
    // the e would become part of it.
    w.dxfString(1, std::string("Gr\xF6\xDF" "e 3%%d"));
    w.dxfString(1, "");
    const int hexes[] = {0, 0x1F, 0xABCDEF, 0x7FFFFFFF};
    for (int h : hexes) w.dxfHex(5, h);
    w.dxfEOF();
}

TEST_F(KitDxfStream, GroupsAreTheBytesOfDxflibsOwnWriter) {
    const DL_Codes::version versions[] = {DL_Codes::AC1009, DL_Codes::AC1015};
    for (DL_Codes::version v : versions) {
        {
            DL_WriterA theirs((dir_ + "/theirs.dxf").c_str(), v);
            write_groups(theirs);
            theirs.close();
        }
        kit::DxfStream ours(dir_ + "/ours.dxf", v);
        ASSERT_FALSE(ours.openFailed());
        write_groups(ours);
        // finish must come before the file is read back, since the tail of the output may still be
        // in memory.
        ASSERT_TRUE(ours.finish());
        const std::string want = contents(dir_ + "/theirs.dxf");
        // Guards against a hollow pass: two empty files would also compare equal.
        ASSERT_GT(want.size(), 200u);
        EXPECT_EQ(contents(dir_ + "/ours.dxf"), want) << v;
    }
}

TEST_F(KitDxfStream, OutputReachesTheFileInBlocksOfAtLeast64KB) {
    ASSERT_GE(kit::DxfStream::kBlock, 64u * 1024);
    const std::string path = dir_ + "/big.dxf";
    kit::DxfStream w(path, DL_Codes::AC1015);
    // Starting at 0 also requires that the file exists once the writer is constructed, because a
    // size of -1 would count as a change and fail the block check.
    long long written = 0, last_size = 0;
    int spills = 0;
    // 1.2 MB of groups: the file grows only by whole blocks meanwhile.
    for (int k = 0; k < 100000; ++k) {
        w.dxfReal(10, k * 0.25);
        // An estimate, not the exact size: 3 for the padded code, 1 for its line end, then six
        // decimals from to_string. For k = 1 that is 4 + 8 = 12.
        written += 3 + 1 + static_cast<long long>(std::to_string(k * 0.25).size());
        const long long now = size_on_disk(path);
        if (now != last_size) {
            EXPECT_GE(now - last_size, 64 * 1024) << k;
            ++spills;
            last_size = now;
        }
    }
    EXPECT_GE(spills, 3);
    EXPECT_LT(last_size, written);
    ASSERT_TRUE(w.finish());
    EXPECT_EQ(size_on_disk(path), static_cast<long long>(contents(path).size()));
    // The file must grow once more at finish, which shows that a remainder was still held back
    // after the loop.
    EXPECT_GT(size_on_disk(path), last_size);
}

TEST_F(KitDxfStream, AFolderThatIsNotThereFailsToOpen) {
    kit::DxfStream w(dir_ + "/no/such/folder/x.dxf", DL_Codes::AC1015);
    EXPECT_TRUE(w.openFailed());
    // A failed open does not throw; it stays on record, and finish reports it too.
    EXPECT_FALSE(w.finish());
}

}  // namespace
