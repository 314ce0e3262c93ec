// The user's socket folder and the listener: a folder made 0700, folders
// refused when others may enter them or when they are links, and peers of
// another user dropped at the door.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace
