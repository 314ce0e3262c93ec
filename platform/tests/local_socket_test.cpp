// The user's socket folder and the listener: a folder made 0700, folders
// refused when others may enter them or when they are links, peers of
// another user dropped at the door, the bounds on the connections held, and
// the queue emptied when the program is out of descriptors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/local_socket.h"

namespace {

class LocalSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *before = std::getenv("XDG_RUNTIME_DIR");
        had_ = before != nullptr;
        if (had_) before_ = before;
        char folder[] = "/tmp/velko-listener-test-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
    }
    void TearDown() override {
        if (had_) setenv("XDG_RUNTIME_DIR", before_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        unlink((root_ + "/velko").c_str());
        rmdir((root_ + "/velko").c_str());
        unlink((root_ + "/elsewhere").c_str());
        rmdir((root_ + "/elsewhere").c_str());
        rmdir(root_.c_str());
    }
    std::string root_, before_;
    bool had_ = false;
};

int connect_to(const std::string &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST_F(LocalSocketTest, TheFolderIsMadePrivateAndAWiderOneOrALinkIsRefused) {
    std::string why;
    EXPECT_EQ(velko::socket_folder(&why), root_ + "/velko");
    struct stat st {};
    ASSERT_EQ(stat((root_ + "/velko").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const struct {
        mode_t mode;
        bool accepted;
    } modes[] = {{0700, true}, {0750, false}, {0701, false}, {0777, false}};
    for (const auto &m : modes) {
        chmod((root_ + "/velko").c_str(), m.mode);
        EXPECT_EQ(velko::socket_folder(&why).empty(), !m.accepted) << std::oct << m.mode;
    }
    // A folder of another user (only root can give it away).
    chmod((root_ + "/velko").c_str(), 0700);
    if (getuid() == 0 && chown((root_ + "/velko").c_str(), 65534, 65534) == 0) {
        EXPECT_EQ(velko::socket_folder(&why), "");
        EXPECT_NE(why.find("belongs to another user"), std::string::npos) << why;
    }
    rmdir((root_ + "/velko").c_str());
    ASSERT_EQ(mkdir((root_ + "/elsewhere").c_str(), 0700), 0);
    ASSERT_EQ(symlink("elsewhere", (root_ + "/velko").c_str()), 0);
    EXPECT_EQ(velko::socket_folder(&why), "");
    EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
}

TEST_F(LocalSocketTest, APeerOfAnotherUserIsDroppedAndOneOfOursAccepted) {
    if (getuid() != 0) GTEST_SKIP() << "a peer of another user needs a second user";
    velko::LocalListener listener;
    std::string why;
    ASSERT_TRUE(listener.open("velkopipe-test", &why)) << why;
    // The folder lets the other user through only for this test.
    chmod(root_.c_str(), 0711);
    chmod((root_ + "/velko").c_str(), 0711);
    chmod(listener.path().c_str(), 0777);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(10);  // never outlives a listener that keeps it
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const int fd = connect_to(listener.path());
        if (fd < 0) _exit(3);
        char c;
        (void)!::read(fd, &c, 1);  // waits until the listener drops it
        _exit(0);
    }
    int status = 0;
    int got = -1;
    for (int i = 0; i < 40 && got < 0; ++i) got = listener.accept_peer(50);
    EXPECT_EQ(got, -1);  // dropped
    if (got >= 0) ::close(got);
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const int ours = connect_to(listener.path());
    ASSERT_GE(ours, 0);
    const int accepted = listener.accept_peer(1000);
    EXPECT_GE(accepted, 0);
    if (accepted >= 0) ::close(accepted);
    ::close(ours);
    const std::string path = listener.path();
    listener.close();
    EXPECT_NE(access(path.c_str(), F_OK), 0);  // the socket file went with it
}

// 1 when the peer's end was closed by the listener (it reads the end of the
// stream), 0 when it is still open. A refusal closes the connection before
// accept_peer returns, so there is nothing to wait for.
int closed_by_listener(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return 0;
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0 ? 1 : 0;
}

bool listener_readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

TEST_F(LocalSocketTest, ConnectionsPastTheBoundsAreRefusedAndAReleasedPlaceIsFreeAgain) {
    const struct {
        int per_peer, total, connections, accepted;
    } cases[] = {
        {3, 0, 7, 3},   // from one peer process
        {0, 4, 7, 4},   // in all
        {5, 2, 4, 2},   // the smaller bound holds
        {0, 0, 6, 6},   // no bounds
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.per_peer) + " " + std::to_string(c.total));
        velko::LocalListener listener;
        std::string why;
        ASSERT_TRUE(listener.open("velkobound-test", &why)) << why;
        listener.set_peer_bounds(c.per_peer, c.total);
        std::vector<int> peers;
        for (int k = 0; k < c.connections; ++k) peers.push_back(connect_to(listener.path()));
        std::vector<int> accepted;
        for (int got; (got = listener.accept_peer(100)) >= 0;) accepted.push_back(got);
        EXPECT_EQ(int(accepted.size()), c.accepted);
        EXPECT_FALSE(listener_readable(listener.fd()));  // nothing left waiting
        int refused = 0;
        for (int fd : peers) refused += closed_by_listener(fd);
        EXPECT_EQ(refused, c.connections - c.accepted);
        if (c.per_peer || c.total) {
            EXPECT_EQ(listener.peer_count(), c.accepted);
            // A released place takes the next connection.
            listener.release_peer(accepted.back());
            accepted.pop_back();
            const int again = connect_to(listener.path());
            const int taken = listener.accept_peer(1000);
            EXPECT_GE(taken, 0);
            EXPECT_EQ(closed_by_listener(again), 0);
            if (taken >= 0) accepted.push_back(taken);
            ::close(again);
        }
        for (int fd : accepted) listener.release_peer(fd);
        EXPECT_EQ(listener.peer_count(), 0);
        for (int fd : peers) ::close(fd);
        listener.close();
    }
}

// A peer at its bound that closes one conversation and at once opens the
// next is let in before the owner has released the closed one: the place
// of a connection whose other end hung up counts as free. One still open
// counts, in both bounds.
TEST_F(LocalSocketTest, APlaceWhosePeerHungUpIsFreeBeforeItIsReleased) {
    const struct {
        int per_peer, total;
    } cases[] = {{3, 0}, {0, 3}, {3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.per_peer) + " " + std::to_string(c.total));
        velko::LocalListener listener;
        std::string why;
        ASSERT_TRUE(listener.open("velkohangup-test", &why)) << why;
        listener.set_peer_bounds(c.per_peer, c.total);
        std::vector<int> peers, accepted;
        for (int k = 0; k < 3; ++k) {
            peers.push_back(connect_to(listener.path()));
            const int got = listener.accept_peer(1000);
            ASSERT_GE(got, 0);
            accepted.push_back(got);
        }
        // At the bound, every place held open: the next is refused.
        const int over = connect_to(listener.path());
        EXPECT_LT(listener.accept_peer(200), 0);
        EXPECT_EQ(closed_by_listener(over), 1);
        ::close(over);
        // One peer hangs up; nothing is released, yet the next comes in.
        ::close(peers[1]);
        const int next = connect_to(listener.path());
        const int taken = listener.accept_peer(1000);
        EXPECT_GE(taken, 0);
        EXPECT_EQ(closed_by_listener(next), 0);
        if (taken >= 0) accepted.push_back(taken);
        // The ones still open keep counting: a fifth is refused.
        const int fifth = connect_to(listener.path());
        EXPECT_LT(listener.accept_peer(200), 0);
        EXPECT_EQ(closed_by_listener(fifth), 1);
        ::close(fifth);
        ::close(next);
        for (int fd : accepted) listener.release_peer(fd);
        ::close(peers[0]);
        ::close(peers[2]);
        listener.close();
    }
}

TEST_F(LocalSocketTest, OutOfDescriptorsAWaitingConnectionIsRefusedNotLeftWaiting) {
    velko::LocalListener listener;
    std::string why;
    ASSERT_TRUE(listener.open("velkofull-test", &why)) << why;
    std::vector<int> peers;
    for (int k = 0; k < 3; ++k) peers.push_back(connect_to(listener.path()));
    for (int fd : peers) ASSERT_GE(fd, 0);
    // Every descriptor in use: the lowest free one is taken up to the limit.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) {
        fillers.push_back(fd);
        if (fillers.size() > 100000) break;
    }
    ASSERT_EQ(errno, EMFILE);
    int accepted = 0, calls = 0;
    for (int got; calls < 10 && (got = listener.accept_peer(0)) >= 0; ++calls) {
        ++accepted;
        ::close(got);
    }
    const bool still_waiting = listener_readable(listener.fd());
    for (int fd : fillers) ::close(fd);
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(still_waiting);  // a wait on the listener would not spin
    for (int fd : peers) EXPECT_EQ(closed_by_listener(fd), 1);
    for (int fd : peers) ::close(fd);
    // With descriptors free again the next connection is taken.
    const int next = connect_to(listener.path());
    const int got = listener.accept_peer(1000);
    EXPECT_GE(got, 0);
    if (got >= 0) ::close(got);
    ::close(next);
    listener.close();
}

}  // namespace
