// Hostile typed lines and settings end quickly within a memory bound: each
// case runs velko-occ -alpha in a child under limits of processor time and
// address space, and must end normally (a limit signal fails the case) with
// its one "(E) " line, the line typed after it still running.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

#ifdef VELKO_SANITIZED
// The sanitizers slow the program several times and reserve more address
// space than any limit allows: only the time is bounded, more loosely.
constexpr rlim_t kSeconds = 10;
constexpr rlim_t kAddressSpace = 0;
#else
constexpr rlim_t kSeconds = 2;
constexpr rlim_t kAddressSpace = rlim_t(1) << 30;
#endif

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // What the program printed for the typed lines; args and env (NAME=value
    // pairs) are added to its command line and environment.
    std::string run(const std::string &typed, const std::vector<std::string> &args = {},
                    const std::vector<std::string> &env = {}) {
        const std::string in_path = dir_ + "/typed.txt", out_path = dir_ + "/printed.txt";
        std::ofstream(in_path, std::ios::binary) << typed;
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(126);
            setenv("VELKO_HOME", dir_.c_str(), 1);
            for (const std::string &e : env) putenv(const_cast<char *>(e.c_str()));
            const int in = open(in_path.c_str(), O_RDONLY);
            const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
            const struct rlimit cpu = {kSeconds, kSeconds};
            if (setrlimit(RLIMIT_CPU, &cpu) != 0) _exit(126);
            if (kAddressSpace) {
                const struct rlimit as = {kAddressSpace, kAddressSpace};
                if (setrlimit(RLIMIT_AS, &as) != 0) _exit(126);
            }
            std::vector<char *> argv = {const_cast<char *>("velko-occ"), const_cast<char *>("-alpha")};
            for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execv(VELKO_PROGRAM, argv.data());
            _exit(127);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream f(out_path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    static int count(const std::string &text, const std::string &part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    std::string dir_;
};

TEST_F(HostileInput, EachEndsWithOneErrorLineAndTheNextLineRuns) {
    struct Case {
        const char *what;
        std::string typed;
        std::vector<std::string> env;
        const char *error;
    };
    const Case cases[] = {
        {"a repeat count whose copies fill no input", "LINES;(0,0,0),2147483647[(1,0,0)];;\n", {},
         "(E) The list cannot be repeated that many times"},
        {"a typed line of 50 MB", "TELL " + std::string(50u << 20, '1') + "\n", {},
         "(E) A typed line of more than 1048576 characters is ignored"},
        {"arrays past the variables' limit",
         "NUMERICS AA[20000000]\nNUMERICS BB[20000000]\n",
         {"VARIABLE_MEMORY_LIMIT=300"},
         "(E) Not enough memory for an array of 20000000 elements: the variables may hold at most 300 MB"},
        {"an array too large for the memory there is", "NUMERICS AA[100000000]\nNUMERICS BB[100000000]\n", {},
         "(E) Not enough memory for an array of 100000000 elements"},
        {"a variable file of more names than a statement holds", "NUMERICS ARR[4000]\nVARIABLES v, ARR\n", {},
         "(E) Too many variables for one variable-file statement"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
#ifdef VELKO_SANITIZED
        // Without an address-space limit nothing runs out here.
        if (std::string(c.what).find("memory there is") != std::string::npos) continue;
#endif
        const std::string printed = run(c.typed + "TELL 'next'\n", {}, c.env);
        EXPECT_EQ(count(printed, "(E) "), 1) << printed.substr(0, 2000);
        EXPECT_EQ(count(printed, c.error), 1) << printed.substr(0, 2000);
        EXPECT_NE(printed.find("\nnext\n"), std::string::npos) << printed.substr(0, 2000);
    }
}

// Numbers far outside every integer, as statement operands and indexes:
// each is refused or held to its range (the sanitizer build reports any
// conversion that would not fit) and the program goes on.
TEST_F(HostileInput, HugeNumbersNeverBecomeIntegersUnchecked) {
    const char *lines[] = {
        "TAB 99999999999",
        "SET h=99999999999",
        "SET h=-99999999999",
        "DASH 99999999999",
        "PEN 99999999999",
        "NUMERICS X\nX = 10**20\nSTRINGS S\nS = 'abcdef'\nTELL FMT(X, X)",
        "NUMERICS X\nX = -10**20\nTELL NINT(X), HINT(X), REM(X, 3)",
        "NUMERICS A[3]\nNUMERICS X\nX = 10**20\nTELL A[X]",
        "ZOOM 10**20",
        "COUNT i=99999999999",
        "MAGNIFY 3e95",
    };
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        const std::string printed = run(std::string(line) + "\nTELL 'next'\n");
        EXPECT_NE(printed.find("next\n"), std::string::npos) << printed;
    }
    // A magnifying speed beyond every integer is refused with the range
    // message; a speed within them is taken.
    const std::string refused = run("MAGNIFY 3e95\nTELL 'next'\n");
    EXPECT_NE(refused.find("(E) "), std::string::npos) << refused;
    EXPECT_NE(refused.find("next\n"), std::string::npos) << refused;
    const std::string taken = run("MAGNIFY 3\nTELL 'next'\n");
    EXPECT_EQ(taken.find("(E) "), std::string::npos) << taken;
}

// The settings file written at the end cannot be written: one line says so.
TEST_F(HostileInput, ASettingsFileThatCannotBeWrittenAtTheEndIsReported) {
    std::ofstream(dir_ + "/plain") << "a file, not a folder\n";
    const std::string ini = dir_ + "/plain/velko.ini";
    const std::string printed = run("ENVIRONMENT KEPT=1\nEND\n", {"-ini=" + ini});
    EXPECT_EQ(count(printed, "(E) The settings could not be written to " + ini), 1) << printed;
}

}  // namespace
