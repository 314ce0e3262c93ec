// Local stream sockets between this program and the programs it starts, in
// place of named pipes: a folder of the user's own that nobody else may
// enter, one listening socket in it for the running program, and peers
// accepted only when they run as the same user.
#pragma once
#include <sys/types.h>

#include <map>
#include <string>

namespace velko {

// The user's socket folder: $XDG_RUNTIME_DIR/velko, else /tmp/velko-<uid>,
// made with mode 0700 when missing. Refused (empty result, *why says so)
// when the path is not a folder of its own (a link counts as foreign),
// another user owns it, or others may enter or change it.
std::string socket_folder(std::string *why);

class LocalListener {
public:
    LocalListener() = default;
    LocalListener(const LocalListener &) = delete;
    LocalListener &operator=(const LocalListener &) = delete;
    ~LocalListener();

    // Listens on <socket folder>/<name>; a stale socket file of that name is
    // removed first. false (and *why) when the folder is refused or the
    // socket cannot be made.
    bool open(const std::string &name, std::string *why);
    bool is_open() const { return fd_ >= 0; }
    // The listening descriptor (for an event loop to watch), or -1.
    int fd() const { return fd_; }
    const std::string &path() const { return path_; }
    // Waits at most timeout_ms for a peer of this user: its connected
    // socket, or -1 when none came. Peers of another user are dropped, and
    // so is a connection that would pass a bound (below) or that finds the
    // program out of descriptors: the waiting connections are always taken
    // off the queue, so a listener never stays readable for nothing.
    int accept_peer(int timeout_ms);
    // Bounds on the connections accepted and not yet released: from one
    // peer process, and in all (0: no bound, as at the start).
    void set_peer_bounds(int per_peer, int total);
    // Closes an accepted connection and frees its place in the bounds.
    void release_peer(int fd);
    // The connections accepted and not yet released, while bounds are set.
    int peer_count() const { return int(peers_.size()); }
    // Stops listening and removes the socket file.
    void close();

private:
    bool admit(int peer, pid_t pid);
    int fd_ = -1;
    // A descriptor held back so that, with every other one in use, a waiting
    // connection can still be accepted and refused.
    int spare_fd_ = -1;
    std::string path_;
    int per_peer_ = 0, total_ = 0;
    std::map<int, pid_t> peers_;  // accepted connection -> peer process
};

// Connects to the listening socket at path: the connected socket, or -1
// (and *why) when nobody listens there or the listener runs as another
// user.
int connect_local_peer(const std::string &path, std::string *why);

}  // namespace velko
