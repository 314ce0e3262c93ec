// Whole-file replacement on units and streams: the target changes only at
// mf_commit_close or replacement_commit, a unit closed otherwise or a
// replacement left at the program's end leaves it as it was with nothing
// beside it, a symbolic link keeps pointing at the replaced file, and a
// write that failed is reported by the commit. (The program's writers under
// a file-size limit and a kill are tested in tests/replace/.)
#include <fcntl.h>
#include <sys/stat.h>

#include <set>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/file_layer/word_files.h"

namespace {

using FileReplaceTest = FileLayerTest;

std::set<std::string> entries(const std::string &dir) {
    std::set<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

TEST_F(FileReplaceTest, TheTargetChangesOnlyWhenTheUnitIsCommitted) {
    write_file("part.dat", "old bytes");
    const std::set<std::string> before = entries(dir_);
    for (const bool commit : {false, true}) {
        int unit = 0, status = -1;
        const int text = 1;
        mf_open_replacing("part.dat,", &text, &unit, &status);
        ASSERT_EQ(status, 0);
        const int length = 9, packed = 0;
        mfwtex(unit, "new line1", length, packed, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(read_file("part.dat"), "old bytes");  // nothing changed while writing
        if (commit)
            mf_commit_close(&unit, &status);
        else
            mf_close(unit, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(read_file("part.dat"), commit ? "new line1\n" : "old bytes");
        EXPECT_EQ(entries(dir_), before);
    }
}

TEST_F(FileReplaceTest, ReplacementsUnfinishedAtTheEndLeaveTheTargetsAlone) {
    write_file("a.txt", "kept a");
    write_file("b.txt", "kept b");
    const std::set<std::string> before = entries(dir_);
    int unit = 0, status = -1;
    const int word = 0;
    mf_open_replacing("a.txt,", &word, &unit, &status);
    ASSERT_EQ(status, 0);
    velko::FileReplacement stream;
    ASSERT_EQ(velko::replacement_open(dir_ + "/b.txt", &stream), 0);
    std::fputs("half", stream.fp);
    units_close_all();
    EXPECT_EQ(read_file("a.txt"), "kept a");
    EXPECT_EQ(read_file("b.txt"), "kept b");
    EXPECT_EQ(entries(dir_), before);
    // The stream's owner finishing afterwards finds its file gone.
    EXPECT_NE(velko::replacement_commit(&stream, 0), 0);
    EXPECT_EQ(read_file("b.txt"), "kept b");
}

TEST_F(FileReplaceTest, ALinkKeepsPointingAtTheReplacedFile) {
    std::filesystem::create_directories("real");
    write_file("real/model.txt", "old");
    std::filesystem::create_symlink("real/model.txt", "link.txt");
    ASSERT_EQ(velko::replace_file_contents(dir_ + "/link.txt", "new"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
    EXPECT_EQ(read_file("real/model.txt"), "new");
    EXPECT_EQ(entries(dir_ + "/real"), std::set<std::string>{"model.txt"});
}

// A whole text written over a file: only a change of its bytes replaces
// the file (a new inode, new times); the same bytes leave it as it was,
// nothing made beside it. The file's times are set far back first, so that
// a rewrite within the same clock tick would still show.
TEST_F(FileReplaceTest, OnlyBytesThatDifferReplaceTheFile) {
    struct Case {
        const char *held;
        const char *written;
    };
    const std::string big(200000, 'x');  // more than one read's buffer
    const std::string big_changed = big.substr(0, 150000) + "y" + big.substr(150001);
    const Case cases[] = {
        {"[user variables]\n", "[user variables]\n"},
        {"", ""},
        {big.c_str(), big.c_str()},
        {"[user variables]\n", "[user variables]\r"},   // same size, last byte
        {"[user variables]\n", "[user variables]\nA=1\n"},  // the old bytes begin the new
        {"[user variables]\nA=1\n", "[user variables]\n"},  // the new bytes begin the old
        {"", "x"},
        {big.c_str(), big_changed.c_str()},
    };
    for (const Case &c : cases) {
        const std::string held = c.held, written = c.written;
        SCOPED_TRACE(written.size() < 40 ? written : "(big) " + std::to_string(written.size()));
        write_file("velko.ini", held);
        const struct timespec long_ago[2] = {{978307200, 0}, {978307200, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, "velko.ini", long_ago, 0), 0);
        struct stat before, after;
        ASSERT_EQ(stat("velko.ini", &before), 0);
        const std::set<std::string> names = entries(dir_);
        EXPECT_EQ(velko::replace_file_contents(dir_ + "/velko.ini", written), 0);
        ASSERT_EQ(stat("velko.ini", &after), 0);
        EXPECT_EQ(read_file("velko.ini"), written);
        EXPECT_EQ(entries(dir_), names);
        const bool same = held == written;
        EXPECT_EQ(after.st_ino == before.st_ino, same);
        EXPECT_EQ(after.st_mtime == before.st_mtime, same);
    }
    // Through a symbolic link the file it points at is the one compared.
    std::filesystem::create_symlink("velko.ini", "link.ini");
    struct stat before, after;
    ASSERT_EQ(stat("velko.ini", &before), 0);
    EXPECT_EQ(velko::replace_file_contents(dir_ + "/link.ini", read_file("velko.ini")), 0);
    ASSERT_EQ(stat("velko.ini", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(std::filesystem::is_symlink("link.ini"));
    // A folder of that name is still refused, whatever the bytes.
    std::filesystem::create_directories("sub");
    EXPECT_EQ(velko::replace_file_contents(dir_ + "/sub", ""), kFileIsFolder);
}

TEST_F(FileReplaceTest, FailuresLeaveTheTargetAndSayWhy) {
    write_file("kept.txt", "kept");
    const std::set<std::string> before = entries(dir_);
    // A writer that saw a write fail hands its status to the commit.
    velko::FileReplacement r;
    ASSERT_EQ(velko::replacement_open(dir_ + "/kept.txt", &r), 0);
    std::fputs("partial", r.fp);
    EXPECT_EQ(velko::replacement_commit(&r, kFileNoSpace), kFileNoSpace);
    EXPECT_EQ(read_file("kept.txt"), "kept");
    EXPECT_EQ(entries(dir_), before);
    // A folder and a missing folder are refused before anything is made.
    std::filesystem::create_directories("sub");
    EXPECT_EQ(velko::replacement_open(dir_ + "/sub", &r), kFileIsFolder);
    EXPECT_EQ(velko::replacement_open(dir_ + "/none/x.txt", &r), kFileNotFound);
    EXPECT_EQ(velko::replace_file_contents(dir_ + "/none/x.txt", "x"), kFileNotFound);
}

}  // namespace

TEST_F(FileReplaceTest, AWriteRemovesThePartsKilledWritesOfTheSameFileLeft) {
    // Two parts of killed writes of a.txt, one of another file, and a part
    // of a.txt that a write in progress holds.
    write_file(".a.txt.velko-part.k1ll3d", "dead");
    write_file(".a.txt.velko-part.Zz9Zz9", "dead");
    write_file(".b.txt.velko-part.k1ll3d", "other file");
    velko::FileReplacement running;
    ASSERT_EQ(velko::replacement_open(dir_ + "/a.txt", &running), 0);
    ASSERT_EQ(velko::replace_file_contents(dir_ + "/a.txt", "new"), 0);
    EXPECT_EQ(read_file("a.txt"), "new");
    std::set<std::string> expected = {"home", "a.txt", ".b.txt.velko-part.k1ll3d",
                                      running.temp.substr(running.temp.rfind('/') + 1)};
    EXPECT_EQ(entries(dir_), expected);
    velko::replacement_abandon(&running);
}

TEST_F(FileReplaceTest, EachNameWrittenLaterInAFolderLosesTheLeftoversTheFolderHeldForIt) {
    // The folder is read at its first write (of a.txt); b.txt and c.txt,
    // written later, still lose what killed writes of theirs had left,
    // each at its own first write and not before.
    write_file(".b.txt.velko-part.k1ll3d", "dead b");
    write_file(".c.txt.velko-part.Zz9Zz9", "dead c");
    write_file(".c.txt.velko-part.000000", "dead c");
    const struct {
        const char *name;
        std::set<std::string> after;
    } writes[] = {
        {"a.txt", {"home", "a.txt", ".b.txt.velko-part.k1ll3d", ".c.txt.velko-part.Zz9Zz9", ".c.txt.velko-part.000000"}},
        {"b.txt", {"home", "a.txt", "b.txt", ".c.txt.velko-part.Zz9Zz9", ".c.txt.velko-part.000000"}},
        {"a.txt", {"home", "a.txt", "b.txt", ".c.txt.velko-part.Zz9Zz9", ".c.txt.velko-part.000000"}},
        {"c.txt", {"home", "a.txt", "b.txt", "c.txt"}},
    };
    for (const auto &w : writes) {
        ASSERT_EQ(velko::replace_file_contents(dir_ + "/" + w.name, std::string("new ") + w.name), 0) << w.name;
        EXPECT_EQ(entries(dir_), w.after) << w.name;
    }
}

TEST_F(FileReplaceTest, AWriteAmongManyFilesRemovesOnlyItsOwnLeftovers) {
    // Unrelated files, other files' parts and names that only look like
    // parts of a.txt (no leading dot, a short or long random tail, a
    // character that mkstemp never makes, a longer target name).
    std::set<std::string> unrelated = {".b.txt.velko-part.k1ll3d", "a.txt.velko-part.k1ll3d",
                                       ".a.txt.velko-part.k1ll3", ".a.txt.velko-part.k1ll3dd",
                                       ".a.txt.velko-part.k1-l3d", ".xa.txt.velko-part.k1ll3d",
                                       ".a.txt.x.velko-part.k1ll3d", "home"};
    for (int i = 0; i < 3000; ++i) unrelated.insert("m" + std::to_string(i) + ".mod");
    for (const std::string &name : unrelated)
        if (name != "home") write_file(name, "keep " + name);
    // Each round the folder is made again under the same name with new
    // leftovers of a.txt: a folder the program has written in before is no
    // reason to skip a new one.
    for (int round = 0; round < 2; ++round) {
        if (round) {
            std::filesystem::path kept = dir_ + ".kept";
            std::filesystem::rename(dir_, kept);
            std::filesystem::create_directory(dir_);
            for (const std::string &name : unrelated)
                std::filesystem::rename(kept / name, std::filesystem::path(dir_) / name);
            std::filesystem::remove_all(kept);
            ASSERT_EQ(chdir(dir_.c_str()), 0);
        }
        const std::string own[] = {".a.txt.velko-part.k1ll3d", ".a.txt.velko-part.000000",
                                   ".a.txt.velko-part.ZZZZZ" + std::to_string(round)};
        for (const std::string &name : own) write_file(name, "dead");
        ASSERT_EQ(velko::replace_file_contents(dir_ + "/a.txt", "new " + std::to_string(round)), 0);
        EXPECT_EQ(read_file("a.txt"), "new " + std::to_string(round));
        std::set<std::string> expected = unrelated;
        expected.insert("a.txt");
        EXPECT_EQ(entries(dir_), expected) << "round " << round;
        for (const std::string &name : unrelated) {
            if (name != "home") {
                EXPECT_EQ(read_file(name), "keep " + name);
            }
        }
    }
}
