// The socket client against a listener of the program's socket layer:
// it waits for the socket, answers each message with the fixed 29 bytes,
// ends with 0 when the server closes, and needs VELKOPIPE's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "pipeclient/pipe_client.h"
#include "platform/local_socket.h"

namespace {

class PipeClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *old = std::getenv("XDG_RUNTIME_DIR");
        had_ = old != nullptr;
        if (had_) old_ = old;
        char pattern[] = "/tmp/pipeclient-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir_ = pattern;
        setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (had_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string read_answer(int fd, size_t n) {
        std::string got;
        char buffer[64];
        while (got.size() < n) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 3000) <= 0) break;  // a short answer fails, never hangs
            const ssize_t r = recv(fd, buffer, sizeof buffer, 0);
            if (r <= 0) break;
            got.append(buffer, size_t(r));
        }
        return got;
    }
    std::string dir_, old_;
    bool had_ = false;
};

TEST_F(PipeClientTest, WaitsForTheSocketAnswersEachMessageAndEndsWhenClosed) {
    const std::string path = dir_ + "/velko/velkopipe-test";
    auto client = std::async(std::launch::async, [&] { return velko::pipe_client_run(path.c_str(), 10); });
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the client starts first
    velko::LocalListener listener;
    std::string why;
    ASSERT_TRUE(listener.open("velkopipe-test", &why)) << why;
    ASSERT_EQ(path, listener.path());
    const int fd = listener.accept_peer(5000);
    ASSERT_GE(fd, 0);
    // Closed on every way out, so that a failed check never leaves the
    // client waiting.
    struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0) close(fd);
        }
    } closer{fd};
    const std::string answer(velko::kPipeClientAnswer, velko::kPipeClientAnswerBytes);
    ASSERT_EQ(29u, answer.size());
    ASSERT_EQ(6, send(fd, "hello\n", 6, 0));
    EXPECT_EQ(answer, read_answer(fd, 29));
    const std::string big(velko::kPipeClientBuffer + 10, 'x');
    ASSERT_EQ(ssize_t(big.size()), send(fd, big.data(), big.size(), 0));
    // A message longer than the buffer is read in parts, each answered.
    std::string parts;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 300) <= 0) break;
        char buffer[256];
        const ssize_t r = recv(fd, buffer, sizeof buffer, 0);
        if (r <= 0) break;
        parts.append(buffer, size_t(r));
    }
    ASSERT_GE(parts.size(), 58u);
    EXPECT_EQ(0u, parts.size() % 29);
    EXPECT_EQ(answer + answer, parts.substr(0, 58));
    close(closer.fd);
    closer.fd = -1;
    ASSERT_EQ(std::future_status::ready, client.wait_for(std::chrono::seconds(5)));
    EXPECT_EQ(0, client.get());
}

TEST_F(PipeClientTest, WithoutAPathItEndsWithStatusTwo) {
    EXPECT_EQ(2, velko::pipe_client_run(nullptr, 10));
    EXPECT_EQ(2, velko::pipe_client_run("", 10));
    EXPECT_EQ(1, velko::pipe_client_run(std::string(200, 'p').c_str(), 10));
}

}  // namespace
