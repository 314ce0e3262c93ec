// File units and word files: opening, the unit limit, word and byte reads
// and writes, positioning and the status words.
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/word_files.h"

namespace {

using FileUnitsTest = FileLayerTest;

int open_read(const char *name, int *unit, int text = 0) {
    int mode = 0, status = -99;
    mfopen(name, &mode, &text, unit, &status);
    return status;
}

TEST_F(FileUnitsTest, ReadingTenBytesGivesThreeWordsZeroPadded) {
    write_file("ten.bin", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10));
    int unit = 0;
    ASSERT_EQ(open_read("ten.bin,", &unit), 0);
    EXPECT_GE(unit, 1);
    EXPECT_LE(unit, 32);
    uint32_t words[4];
    std::memset(words, 0xff, sizeof words);
    int count = 4;
    EXPECT_EQ(mfread(unit, words, count), 3);
    EXPECT_EQ(words[0], 0x04030201u);
    EXPECT_EQ(words[1], 0x08070605u);
    EXPECT_EQ(words[2], 0x00000a09u);  // the tail of the last word is zero
    EXPECT_EQ(words[3], 0xffffffffu);  // nothing beyond it is touched
    EXPECT_EQ(mfread(unit, words, count), 0);  // end of the file
    int status = -1;
    mfclo(&unit, &status);
    EXPECT_EQ(status, 0);
}

TEST_F(FileUnitsTest, The33rdOpenGivesStatusThree) {
    write_file("f.txt", "line\n");
    int units[32];
    for (int i = 0; i < 32; ++i) ASSERT_EQ(open_read("f.txt", &units[i]), 0) << i;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(units[i], i + 1);  // the lowest free unit each time
    int unit = -1;
    EXPECT_EQ(open_read("f.txt", &unit), kFileNoFreeUnit);
    EXPECT_EQ(unit, 0);
    int status = 0;
    mfclo(&units[9], &status);
    EXPECT_EQ(open_read("f.txt", &unit), 0);
    EXPECT_EQ(unit, 10);
}

TEST_F(FileUnitsTest, OpenFailuresGiveTheLayerStatus) {
    std::filesystem::create_directory("folder");
    int unit = -1;
    EXPECT_EQ(open_read("missing.mod", &unit), kFileNotFound);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(open_read("folder", &unit), kFileIsFolder);
    EXPECT_EQ(open_read(",", &unit), kFileNoAccess);
    write_file("locked.mod", "x");
    chmod("locked.mod", 0);
    if (geteuid() != 0) {  // the superuser reads any file
        EXPECT_EQ(open_read("locked.mod", &unit), kFileNoAccess);
    }
}

TEST_F(FileUnitsTest, NamesAreLowerCasedAndMatchedWithoutCase) {
    write_file("Part.MOD", "abcd");
    int unit = 0;
    ASSERT_EQ(open_read("PART.mod,rest", &unit), 0);
    int count = 1;
    uint32_t w = 0;
    EXPECT_EQ(mfread(unit, &w, count), 1);
    // A new file is created with the name in lower case.
    int one = 1, zero = 0, status = -1, out = 0;
    mfopen("NEW.BIN", &one, &zero, &out, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists("new.bin"));
}

TEST_F(FileUnitsTest, WordsWrittenReadBackAndOverwrittenAfterStepBack) {
    int unit = 0, status = -1, zero = 0;
    mfcre("words.bin", &zero, &zero, &unit, &status);
    ASSERT_EQ(status, 0);
    const int32_t out[3] = {1, -2, 0x01020304};
    int three = 3;
    mf_write_words(unit, out, three, &status);
    EXPECT_EQ(status, 0);
    mf_rewind(&unit, &status);
    int32_t in[3] = {};
    EXPECT_EQ(mfread(unit, in, three), 3);
    EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
    // Step back over the last word read and overwrite it.
    int four = 4, one = 1;
    mf_step_back(unit, four, &status);
    EXPECT_EQ(status, 0);
    const int32_t repl = 99;
    mf_write_words(unit, &repl, one, &status);
    mf_flush(&unit, &status);
    EXPECT_EQ(status, 0);
    std::string bytes = read_file("words.bin");
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x63\0\0\0", 4));
}

TEST_F(FileUnitsTest, BytesInquiryAndLength) {
    int unit = 0, status = -1, zero = 0;
    mfcre("bytes.bin", &zero, &zero, &unit, &status);
    std::string data(2500, 'z');
    int n = int(data.size());
    mf_write_bytes(unit, data.data(), n, &status);
    EXPECT_EQ(status, 0);
    int blocks = 0, last = 0;
    mf_inquire_unit(&unit, &blocks, &last, &status);
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(last, 2500 - 2048);
    int length = 1024;
    mf_set_length(&unit, &length, &status);
    EXPECT_EQ(status, 0);
    mf_inquire_unit(&unit, &blocks, &last, &status);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(last, 1024);
    mf_rewind(&unit, &status);
    char buf[2000];
    int want = 2000;
    EXPECT_EQ(mf_read_bytes(unit, buf, want), 1024);
    EXPECT_EQ(mf_read_bytes(unit, buf, want), 0);
}

TEST_F(FileUnitsTest, OperationsOnUnitsOfTheWrongKindFail) {
    write_file("t.txt", "text\n");
    int unit = 0, status = 0, one = 1;
    ASSERT_EQ(open_read("t.txt", &unit, 1), 0);
    uint32_t w;
    EXPECT_EQ(mfread(unit, &w, one), 0);  // a text unit has no words
    mf_write_bytes(unit, "x", one, &status);
    EXPECT_EQ(status, kFileWrongKind);
    int closed = 17;
    EXPECT_EQ(mfread(closed, &w, one), 0);
    mfclo(&closed, &status);  // closing a closed unit is left alone
    EXPECT_EQ(status, 0);
    // A unit opened for reading refuses writes with a system status.
    int word_unit = 0;
    write_file("r.bin", "abcd");
    ASSERT_EQ(open_read("r.bin", &word_unit), 0);
    mf_write_bytes(word_unit, "x", one, &status);
    EXPECT_NE(status, 0);
}

TEST_F(FileUnitsTest, StatusWordsBecomeTheirMessages) {
    // Each status of the layer names its problem with the file name.
    struct Case {
        int status;
        int group, number;
    } cases[] = {{kFileNoAccess, 9, 29}, {kFileBusy, 2, 36}, {kFileNoFreeUnit, 11, 17}, {kFileNoSpace, 2, 38}};
    for (const Case &c : cases) {
        OutputCapture out;
        report_error_code("part.mod,", 9, c.status, 0);
        ASSERT_EQ(out.lines().size(), 1u);
        EXPECT_EQ(out.lines()[0], message(c.group, c.number) + " part.mod ") << c.status;
        EXPECT_EQ(get_iferr(), 1);
    }
}

}  // namespace
