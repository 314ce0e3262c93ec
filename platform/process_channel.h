// A child program reached through pipes: its standard output read line by
// line, its standard input written to, or both. Started from an argument
// vector (posix_spawnp), never through a shell.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace velko {

// Splits a command text into an argument vector at blanks and tabs; a part
// in double quotes stays one argument (the quotes are dropped, a quoted
// empty text is an empty argument).
std::vector<std::string> split_command_words(const std::string &text);

class ProcessChannel {
public:
    static constexpr int kRead = 1;   // the program's output comes to us
    static constexpr int kWrite = 2;  // our lines go to the program's input

    ProcessChannel() = default;
    ProcessChannel(const ProcessChannel &) = delete;
    ProcessChannel &operator=(const ProcessChannel &) = delete;
    ~ProcessChannel();

    // Starts argv[0] (looked up on PATH) with mode kRead, kWrite or both.
    // A side that is not piped reads from /dev/null (input) or shares this
    // program's standard output. 0 when it runs; -2 when the program was
    // not found; else the system's error number.
    int start(const std::vector<std::string> &argv, int mode);
    // Starts argv[0] with its standard input from /dev/null, its output
    // shared with this program's, and each "NAME=value" of extra_env added
    // to its environment; the conversation goes over a
    // stream handed to attach_stream afterwards. Results as start.
    int start_plain(const std::vector<std::string> &argv, const std::vector<std::string> &extra_env);
    // A connected stream (a local socket) becomes both ends of the channel;
    // the channel owns it from now on and never waits on it.
    void attach_stream(int fd);
    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // false once the program has ended (it is reaped then).
    bool running() { return pid_ > 0 && !ended(); }
    // Ends the program without closing anything else: SIGTERM, SIGKILL
    // when it has not ended after a short wait, and reaped.
    void terminate();

    // The next line exactly as it came, without its line feed (carriage
    // returns and zero bytes kept), at most max bytes; a line that has no
    // line feed before the output ends is handed out as it is. Waits for
    // it when wait is set (never on an attached stream). Its length, -1
    // when nothing more can come or the channel does not read, -3 when no
    // whole line is there yet (what came of it stays for the next call).
    int read_raw_line(std::string &line, int max, bool wait);
    // Writes text followed by a line end. false when the channel does not
    // write or the program no longer reads.
    bool write_line(const std::string &text);
    // 1 output waiting to be read, 0 none yet, 255 the program has ended
    // and nothing of its output is left, -1 not started.
    int peek();
    // Closes the pipes and waits for the program. Its exit status (128 + n
    // for signal n), -1 when nothing was started.
    int close();

private:
    void fill(bool wait);
    bool ended();

    bool stream_ = false;  // in_fd_ and out_fd_ are one attached stream
    pid_t pid_ = -1;
    int in_fd_ = -1;   // our end of the program's standard output
    int out_fd_ = -1;  // our end of the program's standard input
    bool eof_ = false;
    bool reaped_ = false;
    int status_ = -1;
    std::string buffer_;
};

}  // namespace velko
