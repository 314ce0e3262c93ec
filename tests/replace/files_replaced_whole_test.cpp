// Files written over by a running velko-occ are replaced whole or not at
// all: SAVE, VARIABLES, DATA stores, M2ASCII and list dumps that cannot write the whole
// new file (a file-size limit with SIGXFSZ ignored stands in for a full
// disk) leave the old file byte for byte and nothing beside it; a SAVE
// killed half-way leaves the old file or the whole new one; a file written
// over keeps the old file's mode, a new one takes the umask's.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

class FilesReplacedWhole : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-replace-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string &name) const { return dir_ + "/" + name; }

    std::string bytes(const std::string &name) const {
        std::ifstream f(path(name), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }

    // Starts velko-occ -alpha in the test's folder reading the typed lines;
    // a limit above 0 caps the size of every file it writes (SIGXFSZ
    // ignored, so a write past it fails as on a full disk).
    pid_t start(const std::string &input, rlim_t limit) {
        {
            std::ofstream in(path("typed.txt"), std::ios::binary);
            in << input;
        }
        const std::string program = VELKO_PROGRAM;
        const pid_t pid = fork();
        if (pid != 0) return pid;
        if (chdir(dir_.c_str()) != 0) _exit(126);
        setenv("VELKO_HOME", dir_.c_str(), 1);
        const int in = open("typed.txt", O_RDONLY);
        const int out = open("printed.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
        if (limit > 0) {
            const struct rlimit cap = {limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(126);
            signal(SIGXFSZ, SIG_IGN);
        }
        umask(026);
        execl(program.c_str(), "velko-occ", "-alpha", static_cast<char *>(nullptr));
        _exit(127);
    }

    // Runs the typed lines to their end; what the program printed.
    std::string run(const std::string &input, rlim_t limit = 0) {
        const pid_t pid = start(input, limit);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << input;
        std::string printed = bytes("printed.txt");
        std::filesystem::remove(path("printed.txt"));
        std::filesystem::remove(path("typed.txt"));
        return printed;
    }

    // A model of 5 x 2^doublings items saved as a.mod (doubled by merging
    // the file into itself).
    static std::string model_lines(int doublings) {
        std::string lines = "LINES;(0,0,0),(1,0,0),(1,1,0),(2,2,0),(3,1,0);;\nSAVE a;\n";
        for (int i = 0; i < doublings; ++i) lines += "GET $a\nSAVE a;\n";
        return lines;
    }

    std::string dir_;
};

TEST_F(FilesReplacedWhole, AWriteThatCannotFinishLeavesTheOldFileAndNothingBesideIt) {
    // The old files: small ones, and a model of 10240 items (about 400 KB)
    // to write over them.
    run("NUMERICS Q\nQ = 1\nVARIABLES vars\nNUMERICS ARR[300]\nVARIABLES data\n"
        "LINES;(0,0,0),(5,0,0);;\nSAVE big;\nM2ASCII list\nDUMP views, PLAN\n" +
        model_lines(11));
    ASSERT_GT(bytes("a.mod").size(), 300000u);
    struct Case {
        const char *file;
        const char *typed;
        rlim_t limit;
        const char *error;
    };
    const Case cases[] = {
        {"big.mod", "GET $a\nSAVE big;\n", 65536, "(E) no space left for file big.mod"},
        {"list.asc", "GET $a\nM2ASCII list\n", 65536, "(E) no space left for file list.asc"},
        {"vars.var", "NUMERICS ARR[300]\nVARIABLES vars\n", 4096, "(E) no space left for file vars.var"},
        {"vars.var", "NUMERICS ARR[300]\nVARIABLES vars, ARR\n", 4096, "(E) no space left for file vars.var"},
        {"data.var", "DATA data\nDATA(Q) = 3.5\n", 4096, "(E) no space left for file data.var"},
        {"views.plo", "GET $a\nDUMP views, PLAN\n", 65536, "(E) the plot file could not be written and closed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string old = bytes(c.file);
        ASSERT_FALSE(old.empty());
        const std::set<std::string> before = entries();
        const std::string printed = run(std::string(c.typed) + "IFERROR TELL 'refused'\n", c.limit);
        EXPECT_NE(printed.find(c.error), std::string::npos) << printed;
        EXPECT_EQ(printed.find("(E) \n"), std::string::npos) << "an empty error line: " << printed;
        EXPECT_NE(printed.find("\nrefused\n"), std::string::npos) << printed;
        EXPECT_TRUE(bytes(c.file) == old) << c.file << " now holds " << bytes(c.file).size() << " bytes, not "
                                          << old.size();
        EXPECT_EQ(entries(), before);
    }
    // Without the limit the same statements write their files.
    const std::string printed = run("GET $a\nSAVE big;\nNUMERICS ARR[300]\nVARIABLES vars\n");
    EXPECT_TRUE(bytes("big.mod") == bytes("a.mod")) << printed;
    EXPECT_GT(bytes("vars.var").size(), 4096u);
}

TEST_F(FilesReplacedWhole, AListDumpThatCannotFinishLeavesTheOldFile) {
    {
        std::ofstream small(path("small.lst"), std::ios::binary);
        small << "one\ntwo\n";
        std::ofstream big(path("big.lst"), std::ios::binary);
        for (int row = 0; row < 40; ++row) big << "row " << row << " of the list that no longer fits\n";
    }
    run("LIST w=3, file='small.lst'\nLIST w=3, dump='shown.txt'\n");
    const std::string old = bytes("shown.txt");
    ASSERT_EQ(old, "one\ntwo\n");
    const std::set<std::string> before = entries();
    const std::string printed =
        run("LIST w=3, file='big.lst'\nLIST w=3, dump='shown.txt'\nIFERROR TELL 'refused'\n", 1024);
    EXPECT_NE(printed.find("(E) no space left for file shown.txt"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nrefused\n"), std::string::npos) << printed;
    EXPECT_EQ(bytes("shown.txt"), old);
    EXPECT_EQ(entries(), before);
    // Without the limit the dump is the whole list.
    run("LIST w=3, file='big.lst'\nLIST w=3, dump='shown.txt'\n");
    EXPECT_EQ(bytes("shown.txt"), bytes("big.lst"));
}

TEST_F(FilesReplacedWhole, AFileWrittenOverKeepsItsModeAndANewOneTakesTheUmask) {
    run("LINES;(0,0,0),(5,0,0);;\nSAVE big;\nNUMERICS Q\nVARIABLES vars\n");
    ASSERT_EQ(chmod(path("big.mod").c_str(), 0604), 0);
    ASSERT_EQ(chmod(path("vars.var").c_str(), 0660), 0);
    run("LINES;(0,0,0),(0,5,0);;\nSAVE big;\nNUMERICS R\nVARIABLES vars\nSAVE fresh;\n");
    struct stat st;
    ASSERT_EQ(stat(path("big.mod").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_TRUE(bytes("big.mod") == bytes("fresh.mod"));
    ASSERT_EQ(stat(path("vars.var").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    ASSERT_EQ(stat(path("fresh.mod").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // 0666 less the umask 026
}

// The settings file written back at the end: a run that changes no setting
// leaves it as it was (same inode, same times); a run that changes one
// writes it; a run that sets only a user variable, which the end clears
// again, leaves it as it was too.
TEST_F(FilesReplacedWhole, TheSettingsFileIsWrittenOnlyWhenASettingChanges) {
    // The start-up file sets STATUSBAR_COORDINATES=yes, here already held.
    const std::string held = "[config]\nSTATUSBAR_COORDINATES=yes\n[graphic]\nTEST_KEY=1\n[user variables]\n";
    struct Case {
        const char *typed;
        const char *after;  // nullptr: as held
        bool written;
    };
    const std::string changed = "[config]\nSTATUSBAR_COORDINATES=yes\n[graphic]\nTEST_KEY=2\n[user variables]\n";
    const Case cases[] = {
        {"", nullptr, false},
        {"ENVIRONMENT TEST_KEY=1\nENVIRONMENT STATUSBAR_COORDINATES=yes\n", nullptr, false},
        {"ENVIRONMENT TEST_KEY=2\n", changed.c_str(), true},
        {"ENVIRONMENT SOME_VARIABLE=3\n", nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::ofstream(path("velko.ini"), std::ios::binary) << held;
        const struct timespec long_ago[2] = {{978307200, 0}, {978307200, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path("velko.ini").c_str(), long_ago, 0), 0);
        struct stat before, after;
        ASSERT_EQ(stat(path("velko.ini").c_str(), &before), 0);
        run(c.typed);
        ASSERT_EQ(stat(path("velko.ini").c_str(), &after), 0);
        EXPECT_EQ(bytes("velko.ini"), c.after ? std::string(c.after) : held);
        // Written twice, the file may end on its old inode number again
        // (freed by the first rename, free for the second's temporary
        // file): the times tell a write.
        EXPECT_EQ(after.st_mtime != before.st_mtime, c.written);
        if (!c.written) {
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
}

// The end writes the settings file once, with the bytes that writing the
// store back (user variables and all) and then clearing "user variables"
// left when they were two replacements; those bytes, and the error line
// of a file that cannot be written, are what that two-step end left for
// the same start and the same run. A rename onto the name is a
// replacement: the folder is watched for them.
TEST_F(FilesReplacedWhole, TheEndWritesTheSettingsFileOnceWithTheBytesOfBothSteps) {
    const char *held = "[config]\nSTATUSBAR_COORDINATES=yes\n[graphic]\nTEST_KEY=1\n[user variables]\n";
    struct Case {
        const char *name;
        const char *before;  // nullptr: no file; "/": a folder of that name
        const char *typed;
        const char *after;   // nullptr: no file
        int replacements;
    };
    // The start-up file sets STATUSBAR_COORDINATES, a user variable unless
    // the file has it elsewhere.
    const Case cases[] = {
        {"no file: the start-up's user variable", nullptr, "", "[user variables]\n", 1},
        {"a file without the section", "[config]\nA=1\n", "", "[config]\nA=1\n[user variables]\n", 1},
        {"user variables only, file as they leave it", "[user variables]\n", "", "[user variables]\n", 0},
        {"no user variable, nothing changed", held, "", held, 0},
        {"a setting changed, no user variable", held, "ENVIRONMENT TEST_KEY=2\n",
         "[config]\nSTATUSBAR_COORDINATES=yes\n[graphic]\nTEST_KEY=2\n[user variables]\n", 1},
        {"a user variable set", held, "ENVIRONMENT SOME_VARIABLE=3\n", held, 0},
        {"a setting and user variables, one left from before",
         "[graphic]\nTEST_KEY=1\n; kept\n[user variables]\n; note\nOLD=1\n",
         "ENVIRONMENT TEST_KEY=2\nENVIRONMENT NEW_ONE=x\n",
         "[graphic]\nTEST_KEY=2\n; kept\n[user variables]\n; note\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path("velko.ini"));
        if (c.before) std::ofstream(path("velko.ini"), std::ios::binary) << c.before;
        const int watch = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, dir_.c_str(), IN_MOVED_TO), 0);
        const std::string printed = run(c.typed);
        int replacements = 0;
        alignas(struct inotify_event) char events[8192];
        ssize_t n;
        while ((n = read(watch, events, sizeof events)) > 0)
            for (char *at = events; at < events + n;) {
                const auto *e = reinterpret_cast<const struct inotify_event *>(at);
                if (e->len > 0 && std::string(e->name) == "velko.ini") ++replacements;
                at += sizeof(struct inotify_event) + e->len;
            }
        close(watch);
        EXPECT_EQ(replacements, c.replacements);
        ASSERT_EQ(std::filesystem::exists(path("velko.ini")), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(bytes("velko.ini"), c.after);
        }
        EXPECT_EQ(printed.find("(E)"), std::string::npos) << printed;
        // Nothing is left beside it.
        for (const std::string &name : entries()) EXPECT_EQ(name.find("velko-part"), std::string::npos) << name;
    }

    // A settings file that cannot be written (a folder of that name): the
    // end says so once, as before, and the folder stays.
    std::filesystem::remove_all(path("velko.ini"));
    std::filesystem::create_directory(path("velko.ini"));
    const std::string printed = run("ENVIRONMENT TEST_KEY=2\n");
    const std::string error = "(E) The settings could not be written to " + path("velko.ini") + " (file error -2)\n";
    const size_t at = printed.find(error);
    EXPECT_NE(at, std::string::npos) << printed;
    EXPECT_EQ(printed.find("(E)", at + 1), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::is_directory(path("velko.ini")));
}

// A child program on a channel is told to end after the write-back and may
// read the settings file then: it finds the user variables there, and the
// end clears them afterwards.
TEST_F(FilesReplacedWhole, AChildEndingAtTheEndReadsTheUserVariablesFromTheSettingsFile) {
    std::ofstream(path("velko.ini"), std::ios::binary) << "[graphic]\nTEST_KEY=1\n";
    std::ofstream(path("child.sh"), std::ios::binary) << "cat > /dev/null\ncp velko.ini seen.txt\n";
    const std::string printed = run("ZIRMEL %1, w, sh child.sh\nENVIRONMENT SOME_VARIABLE=3\n");
    EXPECT_EQ(printed.find("(E)"), std::string::npos) << printed;
    EXPECT_EQ(bytes("seen.txt"),
              "[graphic]\nTEST_KEY=1\n[user variables]\nSOME_VARIABLE=3\nSTATUSBAR_COORDINATES=yes\n");
    EXPECT_EQ(bytes("velko.ini"), "[graphic]\nTEST_KEY=1\n[user variables]\n");
}

// True while the folder holds the temporary file of a SAVE of big.mod.
bool save_in_progress(const std::string &dir) {
    DIR *d = opendir(dir.c_str());
    bool found = false;
    while (dirent *e = d ? readdir(d) : nullptr)
        if (std::string(e->d_name).rfind(".big.mod.velko-part.", 0) == 0) found = true;
    if (d) closedir(d);
    return found;
}

TEST_F(FilesReplacedWhole, ASaveKilledHalfWayLeavesTheOldFileOrTheWholeNewOne) {
    // A model of 40960 items (about 1.6 MB) in a.mod, and a small big.mod.
    run("LINES;(0,0,0),(5,0,0);;\nSAVE big;\n" + model_lines(13));
    const std::string old = bytes("big.mod");
    const std::string whole = bytes("a.mod");
    ASSERT_GT(whole.size(), 1000000u);
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        const pid_t pid = start("GET $a\nSAVE big;\n", 0);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (std::chrono::steady_clock::now() < give_up) {
            if (save_in_progress(dir_)) {
                kill(pid, SIGKILL);
                caught = true;
                break;
            }
            if (waitpid(pid, &status, WNOHANG) == pid) break;
        }
        if (caught) {
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status));
        }
        const std::string now = bytes("big.mod");
        EXPECT_TRUE(now == old || now == whole) << "big.mod holds " << now.size() << " bytes";
        // A run that was not caught wrote the new file: start from the old.
        std::ofstream(path("big.mod"), std::ios::binary) << old;
    }
    EXPECT_TRUE(caught) << "no SAVE was caught while it wrote";
    // The killed SAVE's part is removed by the next SAVE of the file.
    run("LINES;(0,0,0),(5,0,0);;\nSAVE big;\n");
    EXPECT_FALSE(save_in_progress(dir_));
    EXPECT_TRUE(bytes("big.mod") == old);
}

TEST_F(FilesReplacedWhole, TheProgramsStartRemovesThePartsNoRunningWriteHolds) {
    // Parts left by killed writes, one still held by a write in progress
    // (this test holds its lock), and files that only look alike.
    const char *stale[] = {".a.mod.velko-part.Ab12Cd", ".list.asc.velko-part.zzzzzz"};
    const char *kept[] = {".held.mod.velko-part.Qw12Er", ".b.mod.velko-part.short", ".c.mod.XyZ123", "d.mod.velko-part.Ab12Cd"};
    for (const char *name : stale) std::ofstream(path(name)) << "part";
    for (const char *name : kept) std::ofstream(path(name)) << "part";
    const int held = open(path(kept[0]).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    run("TELL 1\n");
    close(held);
    const std::set<std::string> now = entries();
    for (const char *name : stale) EXPECT_EQ(now.count(name), 0u) << name;
    for (const char *name : kept) EXPECT_EQ(now.count(name), 1u) << name;
}

}  // namespace
