// The model-file cache: whole model files served on units above 32.
#include <cstring>
#include <string>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/file_layer/word_files.h"

namespace {

using ModelCacheTest = FileLayerTest;

// Folds two results into one number: the unit when the status is 0, otherwise the status with its
// sign turned. Mode 0 opens the file for reading.
int open_for_reading(const char *name) {
    int mode = 0, text = 0, unit = 0, status = -1;
    mfopen(name, &mode, &text, &unit, &status);
    return status == 0 ? unit : -status;
}

TEST_F(ModelCacheTest, OffUntilSwitchedOn) {
    write_file("part.mod", "abcd");
    // Until modcache_switch is called a load is refused with 0, and the file opens on an ordinary
    // unit.
    EXPECT_EQ(modcache_load("part"), 0);
    int unit = 0;
    EXPECT_EQ(modcache_find("part.mod", &unit), 0);
    EXPECT_LE(open_for_reading("part.mod"), 32);
}

TEST_F(ModelCacheTest, CachedFileAnswersOnAUnitAboveThirtyTwoUnderAnyCase) {
    write_file("part.mod", std::string("0123456789", 10));
    // Allows four entries. The 0 in the place of the size limit does not keep this file out.
    modcache_switch(4, 0);
    ASSERT_EQ(modcache_load("part"), 1);  // ".mod" is added
    int unit = 0;
    ASSERT_EQ(modcache_find("PART.MOD", &unit), 1);
    EXPECT_EQ(unit, 33);
    int other = 0;
    EXPECT_EQ(modcache_find("./Part", &other), 1);
    EXPECT_EQ(other, unit);
    // The copy is served even when the file on the disk is gone.
    std::filesystem::remove("part.mod");
    // The comma ends the name and is not part of it.
    int u = open_for_reading("PART.MOD,");
    EXPECT_EQ(u, 33);
    char buf[8];
    int n = 4;
    EXPECT_EQ(mf_read_bytes(u, buf, n), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    // The -1 filling shows which words were written. After "0123" the bytes "456789" fill one word
    // and half of the next, and the padded word counts, so the result is 2.
    int words[4] = {-1, -1, -1, -1};
    n = 4;
    EXPECT_EQ(mfread(u, words, n), 2);  // six bytes left: two words, zero-padded
    EXPECT_EQ(std::memcmp(words, "456789\0\0", 8), 0);
    EXPECT_EQ(mfread(u, words, n), 0);
    int status = -1;
    mf_rewind(&u, &status);
    EXPECT_EQ(status, 0);
    n = 2;
    EXPECT_EQ(mf_read_bytes(u, buf, n), 2);
    EXPECT_EQ(std::string(buf, 2), "01");
    mf_close(u, &status);  // a cached unit stays
    EXPECT_EQ(modcache_find("part", &unit), 1);
    model_cache_close_all();
    EXPECT_EQ(modcache_find("part", &unit), 0);
}

TEST_F(ModelCacheTest, LimitsKeepFilesOut) {
    write_file("small.mod", std::string(100, 's'));
    write_file("big.mod", std::string(101, 'b'));
    write_file("third.mod", "t");
    modcache_switch(2, 100);
    EXPECT_EQ(modcache_load("small"), 1);  // exactly the size limit
    EXPECT_EQ(modcache_load("big"), 0);    // one byte more
    EXPECT_EQ(modcache_load("missing"), 0);
    // This call returns nothing, so the find below shows that the file was loaded. It gets unit
    // 34, next to "small" on 33, because the refused loads took no entry.
    modcache_addref("third");              // loads it
    int unit = 0;
    EXPECT_EQ(modcache_find("third", &unit), 1);
    EXPECT_EQ(unit, 34);
    write_file("fourth.mod", "f");
    EXPECT_EQ(modcache_load("fourth"), 0);  // both entries in use
    EXPECT_LE(open_for_reading("big.mod"), 32);  // read from the disk instead
}

TEST_F(ModelCacheTest, WritingOrDeletingAFileDropsItsCopy) {
    write_file("a.mod", "old!");
    write_file("b.mod", "bbbb");
    modcache_switch(2, 0);
    ASSERT_EQ(modcache_load("a"), 1);
    ASSERT_EQ(modcache_load("b"), 1);
    // Mode 1 opens for writing. The open alone drops the copy, before a byte is written, so later
    // readers cannot get the old text.
    int one = 1, zero = 0, unit = 0, status = -1;
    mfopen("a.mod", &one, &zero, &unit, &status);
    EXPECT_EQ(status, 0);
    EXPECT_LE(unit, 32);
    int cached = 0;
    EXPECT_EQ(modcache_find("a", &cached), 0);
    mfdel("b.mod", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(modcache_find("b", &cached), 0);
}

}  // namespace
