// What a replacement puts on disk before it renames: a file written over
// has its new bytes synced while the target still holds the old ones, and
// the folder synced once the target holds the new; a new name is given
// with no sync at all, unless a file takes the name meanwhile, which is
// then written over as any other. This test program's own fsync records
// each call (the file it was given and what the target held then) before
// the system's does the work; its own fchmod can make a file take the
// target's name at the last step before the rename.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <set>
#include <vector>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/text_units.h"

namespace {

struct SyncSeen {
    std::string what;    // "folder", "part" (a temporary file) or the path
    std::string target;  // what the target held at the sync ("-" none)
};

std::vector<SyncSeen> *g_seen = nullptr;
std::string g_target;
const char *g_intruder = nullptr;  // what the next fchmod writes at g_target

std::string held_by(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "-";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void record_sync(int fd) {
    if (!g_seen) return;
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    std::string named = n > 0 ? std::string(path, size_t(n)) : std::string("?");
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        named = "folder";
    else if (named.find(".velko-part.") != std::string::npos)
        named = "part";
    g_seen->push_back({named, held_by(g_target)});
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto system_fsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    record_sync(fd);
    return system_fsync(fd);
}

extern "C" int fchmod(int fd, mode_t mode) {
    static const auto system_fchmod = reinterpret_cast<int (*)(int, mode_t)>(::dlsym(RTLD_NEXT, "fchmod"));
    if (const char *bytes = g_intruder) {
        g_intruder = nullptr;
        std::ofstream(g_target, std::ios::binary) << bytes;
    }
    return system_fchmod(fd, mode);
}

namespace {

class FileReplaceSync : public FileLayerTest {
protected:
    void TearDown() override {
        g_seen = nullptr;
        g_intruder = nullptr;
        FileLayerTest::TearDown();
    }
    // Records the syncs of the replacements made from here on, with what
    // the file at target held at each.
    void watch(const std::string &target) {
        seen_.clear();
        g_target = target;
        g_seen = &seen_;
    }
    std::string seen() const {
        std::string text;
        for (const SyncSeen &s : seen_) text += s.what + ":" + s.target + " ";
        return text;
    }
    std::vector<SyncSeen> seen_;
};

std::set<std::string> entries(const std::string &dir) {
    std::set<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

TEST_F(FileReplaceSync, AFileWrittenOverIsOnDiskBeforeItsNameMovesAndANewNameIsNotSynced) {
    struct Case {
        const char *name;
        bool existed;
        const char *syncs;
    } cases[] = {
        {"over.txt", true, "part:old folder:new "},
        {"fresh.txt", false, ""},
    };
    for (const Case &c : cases) {
        const std::string target = dir_ + "/" + c.name;
        if (c.existed) write_file(target, "old");
        watch(target);
        ASSERT_EQ(velko::replace_file_contents(target, "new"), 0) << c.name;
        g_seen = nullptr;
        EXPECT_EQ(seen(), c.syncs) << c.name;
        EXPECT_EQ(read_file(target), "new") << c.name;
    }
    // Nothing beside the two files.
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"home", "over.txt", "fresh.txt"}));
}

TEST_F(FileReplaceSync, AFileThatTakesTheNameDuringTheWriteIsWrittenOverAsAnyOther) {
    // The file comes while the bytes are written, or at the very last step
    // before the rename, after the commit has looked for it.
    for (const bool last_step : {false, true}) {
        const std::string target = dir_ + "/late.txt";
        std::filesystem::remove(target);
        velko::FileReplacement r;
        ASSERT_EQ(velko::replacement_open(target, &r), 0);
        std::fputs("mine", r.fp);
        watch(target);
        if (last_step)
            g_intruder = "theirs";
        else
            write_file(target, "theirs");
        ASSERT_EQ(velko::replacement_commit(&r, 0), 0);
        g_seen = nullptr;
        EXPECT_EQ(seen(), "part:theirs folder:mine ") << last_step;
        EXPECT_EQ(read_file(target), "mine");
        EXPECT_EQ(entries(dir_), (std::set<std::string>{"home", "late.txt"}));
    }
}

TEST_F(FileReplaceSync, AUnitCommittedOverAFileSyncsItAndOneOnANewNameDoesNot) {
    for (const bool existed : {true, false}) {
        const std::string target = dir_ + "/unit.txt";
        if (existed)
            write_file(target, "old\n");
        else
            std::filesystem::remove(target);
        watch(target);
        int unit = 0, status = -1;
        const int text = 1;
        mf_open_replacing("unit.txt,", &text, &unit, &status);
        ASSERT_EQ(status, 0);
        const int length = 3, packed = 0;
        mfwtex(unit, "new", length, packed, &status);
        ASSERT_EQ(status, 0);
        mf_commit_close(&unit, &status);
        g_seen = nullptr;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(seen(), existed ? "part:old\n folder:new\n " : "") << existed;
        EXPECT_EQ(read_file(target), "new\n");
    }
}

}  // namespace
