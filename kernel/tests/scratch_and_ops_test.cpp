// Scratch files, and the operations on named files: delete, rename,
// existence and access rights.
#include <cstdint>
#include <sys/stat.h>
#include <vector>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/scratch_files.h"
#include "platform/temp_files.h"

namespace {

using ScratchTest = FileLayerTest;
using FileOpsTest = FileLayerTest;

// Gives n consecutive values, so the first word tells which record a read has returned:
// record(100, 256) runs from 100 to 355.
std::vector<int32_t> record(int32_t first, int n) {
    std::vector<int32_t> r(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) r[size_t(i)] = first + i;
    return r;
}

TEST_F(ScratchTest, RecordsRoundTripAndLeaveNoFileBehind) {
    // Has to come before the first write, which creates the file, so that the folder searched
    // below is the one used for scratch files.
    setenv("TMPDIR", dir_.c_str(), 1);
    // A unit of 0 makes the first sfwrit create a scratch file and put its number here; the later
    // calls pass that number on.
    int unit = 0, status = -1;
    std::vector<int32_t> a = record(1, 3), b = record(100, 256), c = record(-5, 1);
    int na = 3, nb = 256, nc = 1;
    sfwrit(&unit, a.data(), &na, &status);
    ASSERT_EQ(status, 0);
    ASSERT_GE(unit, 1);
    sfwrit(&unit, b.data(), &nb, &status);
    sfwrit(&unit, c.data(), &nc, &status);
    EXPECT_EQ(status, 0);
    // The file has no name in the temporary folder.
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir_))
        if (e.path().filename().string().rfind("velko-scratch-", 0) == 0) ++files;
    EXPECT_EQ(files, 0);

    // After the writes the position is behind the last record, so reading has to start with a
    // rewind.
    sfrew(&unit, &status);
    std::vector<int32_t> in(256, 0);
    // Asks for more than the first record holds. The read stops after its 3 words with status 0
    // and does not run on into the next record.
    int n = 256;
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(in.begin(), in.begin() + 3), a);
    n = 2;  // a shorter read takes the start of the record and passes over the rest
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(in[0], 100);
    EXPECT_EQ(in[1], 101);
    n = 256;
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(in[0], -5);
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(status, -1);  // end of the file
    unsetenv("TMPDIR");
}

TEST_F(ScratchTest, BackspaceAndRewriteKeepTheRecordsBehind) {
    int unit = 0, status = -1, n = 4;
    for (int32_t block = 0; block < 3; ++block) {
        std::vector<int32_t> r = record(block * 10, 4);
        sfwrit(&unit, r.data(), &n, &status);
    }
    sfrew(&unit, &status);
    std::vector<int32_t> in(4);
    sfread(&unit, in.data(), &n, &status);
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(in[0], 10);
    // Two reads leave the position behind block 1. The backspace returns to its start, the write
    // replaces it with a record of the same length, and the next read then meets block 2.
    sfbsp(&unit, &status);  // back over block 1, change it, write it again
    EXPECT_EQ(status, 0);
    in[0] = -10;
    sfwrit(&unit, in.data(), &n, &status);
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(in[0], 20);  // block 2 is still there
    sfrew(&unit, &status);
    sfread(&unit, in.data(), &n, &status);
    sfread(&unit, in.data(), &n, &status);
    EXPECT_EQ(in[0], -10);
    sfrew(&unit, &status);
    sfbsp(&unit, &status);  // at the start: nothing to step over
    EXPECT_EQ(status, 0);
    int word_unit = 0, zero = 0;
    // Creates an ordinary file unit, to show that the scratch calls check the kind of a unit and
    // not just its number.
    mfcre("plain.bin", &zero, &zero, &word_unit, &status);
    sfread(&word_unit, in.data(), &n, &status);
    EXPECT_EQ(status, kFileWrongKind);  // not a scratch unit
}

TEST_F(FileOpsTest, DeleteGivesItsStatusWords) {
    write_file("gone.mod", "x");
    write_file("open.mod", "x");
    std::filesystem::create_directory("dir");
    int unit = 0, mode = 0, text = 0, status = -99;
    // Kept open through the loop so that deleting it gives kFileBusy; the same call succeeds once
    // the unit is closed.
    mfopen("open.mod", &mode, &text, &unit, &status);
    struct Case {
        const char *name;
        int status;
    } cases[] = {{"GONE.MOD", 0}, {"gone.mod", kFileNotFound}, {"dir", kFileIsFolder}, {"open.mod", kFileBusy}};
    // The order matters: "GONE.MOD" finds and deletes gone.mod in spite of its case, so the second
    // entry no longer finds it.
    for (const Case &c : cases) {
        mfdel(c.name, &status);
        EXPECT_EQ(status, c.status) << c.name;
    }
    mf_close(unit, &status);
    mfdel("open.mod", &status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists("open.mod"));
}

TEST_F(FileOpsTest, RenameNeverReplacesAnotherFile) {
    write_file("a.mod", "A");
    write_file("b.mod", "B");
    int status = -1;
    // The target exists, so nothing may change: b.mod keeps its text, and a.mod must still be
    // there for the next rename.
    mf_rename("a.mod", "b.mod", &status);
    EXPECT_EQ(status, kFileExists);
    EXPECT_EQ(read_file("b.mod"), "B");
    mf_rename("a.mod", "c.mod", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file("c.mod"), "A");
    mf_rename("missing.mod", "d.mod", &status);
    EXPECT_EQ(status, kFileNotFound);
}

TEST_F(FileOpsTest, AccessRightsAsThreeDigits) {
    write_file("p.txt", "x");
    // One digit each for owner, group and others, so 6, 4, 0 becomes octal 0640.
    const int set[3] = {6, 4, 0};
    int status = -1;
    mf_set_protection("p.txt", set, &status);
    EXPECT_EQ(status, 0);
    struct stat st;
    ASSERT_EQ(stat("p.txt", &st), 0);
    // The mask removes the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int digits[3] = {}, cls = 0, bits = 0;
    mf_get_protection("P.TXT", digits, &cls, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(digits[0], 6);
    EXPECT_EQ(digits[1], 4);
    EXPECT_EQ(digits[2], 0);
    EXPECT_EQ(cls, 1);  // our own file
    // Here the rights come back as one number, 6 * 64 + 4 * 8 + 0 = 416, which is octal 0640, and
    // not as separate digits.
    EXPECT_EQ(mf_file_exists("p.txt", &bits), 1);
    EXPECT_EQ(bits, 0640);
    mf_get_protection("none.txt", digits, &cls, &status);
    EXPECT_EQ(status, kFileNotFound);
}

}  // namespace
