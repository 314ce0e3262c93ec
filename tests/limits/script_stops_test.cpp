// Stopping a script without stopping the program: velko-occ -alpha runs in
// a child on pipes; a looping script is sent SIGINT once it shows it runs,
// and must end with its KeyboardInterrupt traceback while the program, its
// variables and its model live on. os._exit and sys.exit end the script,
// and a script that takes more memory than the program's bound ends with
// its MemoryError.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

class RunningProgram {
public:
    // memory_limit: the setting MEMORY_LIMIT in megabytes (empty: unset).
    explicit RunningProgram(const std::string &folder, const std::string &memory_limit = "") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            setenv("VELKO_HOME", folder.c_str(), 1);
            if (!memory_limit.empty()) setenv("MEMORY_LIMIT", memory_limit.c_str(), 1);
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            ::close(in[1]);
            ::close(out[0]);
            execl(VELKO_PROGRAM, "velko-occ", "-alpha", static_cast<char *>(nullptr));
            _exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
        fcntl(from_, F_SETFL, O_NONBLOCK);
    }
    ~RunningProgram() {
        if (to_ >= 0) ::close(to_);
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (from_ >= 0) ::close(from_);
    }
    void type(const std::string &lines) { ASSERT_EQ(write(to_, lines.data(), lines.size()), ssize_t(lines.size())); }
    void interrupt() { kill(pid_, SIGINT); }
    // Reads what the program prints until the text has come (true) or 20 s
    // have passed or the program ended (false).
    bool wait_for(const std::string &text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (printed_.find(text, seen_) == std::string::npos) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::seconds(0)) return false;
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count())) <= 0) return false;
            char block[4096];
            const ssize_t n = read(from_, block, sizeof block);
            if (n <= 0) return false;
            printed_.append(block, size_t(n));
        }
        seen_ = printed_.find(text, seen_) + text.size();
        return true;
    }
    // Ends the input and waits for the program: its wait status.
    int end() {
        ::close(to_);
        to_ = -1;
        int status = -1;
        waitpid(pid_, &status, 0);
        ended_ = true;
        return status;
    }
    const std::string &printed() const { return printed_; }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    bool ended_ = false;
    std::string printed_;
    size_t seen_ = 0;
};

class ScriptStops : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-script-stops-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void script(const std::string &name, const std::string &text) { std::ofstream(dir_ + "/" + name) << text; }
    std::string dir_;
};

TEST_F(ScriptStops, CtrlCEndsALoopingScriptWithItsTracebackAndTheProgramGoesOn) {
    // A loop of Python steps, and a loop waiting in a call.
    script("spin.py", "Velko.parse(\"TELL 'spinning'\")\nwhile True:\n    pass\n");
    script("sleep.py", "import time\nVelko.parse(\"TELL 'sleeping'\")\nwhile True:\n    time.sleep(30)\n");
    RunningProgram program(dir_);
    program.type("NUMERICS V1\nV1 = 42\nLINES;(0,0,0),(10,0,0);;\n");
    for (const char *name : {"spin", "sleep"}) {
        SCOPED_TRACE(name);
        program.type(std::string("PYTHON ") + name + ".py\n");
        ASSERT_TRUE(program.wait_for(name == std::string("spin") ? "spinning" : "sleeping")) << program.printed();
        program.interrupt();
        ASSERT_TRUE(program.wait_for("(E) KeyboardInterrupt")) << program.printed();
        program.type("TELL 'alive'\n");
        ASSERT_TRUE(program.wait_for("alive")) << program.printed();
    }
    // The variables and the model are those from before the scripts.
    program.type("TELL V1\nSAVE after\nTELL 'saved'\n");
    EXPECT_TRUE(program.wait_for("42")) << program.printed();
    EXPECT_TRUE(program.wait_for("saved")) << program.printed();
    const int status = program.end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << program.printed();
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(dir_ + "/after.mod", error), 0u) << error.message();
}

TEST_F(ScriptStops, ExitsInAScriptEndTheScriptNotTheProgram) {
    script("os_exit.py", "import os\nVelko.parse(\"TELL 'before os'\")\nos._exit(0)\nVelko.parse(\"TELL 'past os'\")\n");
    script("sys_exit.py", "import sys\nsys.exit(3)\nVelko.parse(\"TELL 'past sys'\")\n");
    // A child a script forks still ends through os._exit.
    script("fork.py",
           "import os\npid = os.fork()\nif pid == 0:\n    os._exit(7)\n_, status = os.waitpid(pid, 0)\n"
           "Velko.parse(\"TELL 'child %d'\" % os.waitstatus_to_exitcode(status))\n");
    RunningProgram program(dir_);
    program.type("PYTHON os_exit.py\nTELL 'after os'\nPYTHON sys_exit.py\nTELL 'after sys'\nPYTHON fork.py\n");
    EXPECT_TRUE(program.wait_for("before os")) << program.printed();
    EXPECT_TRUE(program.wait_for("(E) SystemExit: 0")) << program.printed();
    EXPECT_TRUE(program.wait_for("after os")) << program.printed();
    EXPECT_TRUE(program.wait_for("(E) SystemExit: 3")) << program.printed();
    EXPECT_TRUE(program.wait_for("after sys")) << program.printed();
    EXPECT_TRUE(program.wait_for("child 7")) << program.printed();
    EXPECT_EQ(program.printed().find("past "), std::string::npos) << program.printed();
    const int status = program.end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(ScriptStops, AScriptTakingMoreThanTheMemoryBoundEndsWithMemoryErrorAndTheProgramGoesOn) {
    // 64 MB a step up to 1 GB, against a bound of 256 MB: refused on the way
    // (a block at a time, and at once for a single block past the bound),
    // with what the script kept still there afterwards.
    script("grow.py",
           "Velko.parse(\"TELL 'growing'\")\nblocks = []\nfor i in range(16):\n"
           "    blocks.append(bytearray(64 << 20))\nVelko.parse(\"TELL 'grew past the bound'\")\n");
    script("kept.py", "Velko.parse(\"TELL 'kept %d blocks'\" % len(blocks))\ndel blocks\n");
    script("one.py", "block = bytearray(512 << 20)\nVelko.parse(\"TELL 'took one past the bound'\")\n");
    // What was freed counts no more: the same 192 MB again fit.
    script("again.py", "again = [bytearray(64 << 20) for i in range(3)]\nVelko.parse(\"TELL 'fit again'\")\n");
    RunningProgram program(dir_, "256");
    program.type("NUMERICS V1\nV1 = 42\nLINES;(0,0,0),(10,0,0);;\n");
    program.type("PYTHON grow.py\n");
    ASSERT_TRUE(program.wait_for("growing")) << program.printed();
    ASSERT_TRUE(program.wait_for("(E) MemoryError")) << program.printed();
    program.type("TELL 'alive'\nPYTHON kept.py\n");
    ASSERT_TRUE(program.wait_for("alive")) << program.printed();
    ASSERT_TRUE(program.wait_for("kept 3 blocks")) << program.printed();
    program.type("PYTHON one.py\n");
    ASSERT_TRUE(program.wait_for("(E) MemoryError")) << program.printed();
    program.type("PYTHON again.py\nTELL V1\nSAVE after\nTELL 'saved'\n");
    EXPECT_TRUE(program.wait_for("fit again")) << program.printed();
    EXPECT_TRUE(program.wait_for("42")) << program.printed();
    EXPECT_TRUE(program.wait_for("saved")) << program.printed();
    const int status = program.end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << program.printed();
    EXPECT_EQ(program.printed().find("past the bound"), std::string::npos) << program.printed();
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(dir_ + "/after.mod", error), 0u) << error.message();
}

}  // namespace
