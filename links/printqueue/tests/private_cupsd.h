// A private print server for tests: cupsd runs in the foreground with its
// own configuration, spool and socket in a scratch folder, and its one raw
// queue "rawq" hands each job to a backend that copies it to a file
// (output_). Without cupsd, or when it does not come up, the test is
// skipped with the reason.
#pragma once
#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"

extern char **environ;

namespace velko::printqueue {

namespace fs = std::filesystem;

inline void write_file(const fs::path &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CupsServer : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velko-cupsd-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const char *cupsd = "/usr/sbin/cupsd";
        if (access(cupsd, X_OK) != 0) GTEST_SKIP() << "no cupsd on this machine";
        for (const char *d : {"etc", "spool", "tmp", "cache", "run", "log", "bin/backend"})
            fs::create_directories(root_ / d);
        fs::permissions(root_, fs::perms::all);
        fs::permissions(root_ / "tmp", fs::perms::all);
        fs::create_directory_symlink("/usr/lib/cups/daemon", root_ / "bin/daemon");
        socket_ = (root_ / "cups.sock").string();
        output_ = root_ / "job.out";
        write_file(root_ / "etc/cupsd.conf", "Listen " + socket_ +
                                                 "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                                 "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n"
                                                 "</Limit>\n</Policy>\n");
        const std::string r = root_.string();
        write_file(root_ / "etc/cups-files.conf",
                   "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " + r +
                       "/cache\nStateDir " + r + "/run\nServerBin " + r + "/bin\nErrorLog " + r +
                       "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                       "/log/page_log\nPrintcap " + r + "/run/printcap\n");
        write_file(root_ / "etc/printers.conf", "<Printer rawq>\nInfo raw\nDeviceURI capture:" + output_.string() +
                                                    "\nState Idle\nAccepting Yes\nShared No\n</Printer>\n" +
                                                    more_printers_);
        for (const auto &f : more_files_) {
            fs::create_directories((root_ / f.first).parent_path());
            write_file(root_ / f.first, f.second);
        }
        // The backend copies the job (its sixth argument, else its input).
        const fs::path backend = root_ / "bin/backend/capture";
        write_file(backend, "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nout=${DEVICE_URI#capture:}\n"
                            "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
                            "mv \"$out.part\" \"$out\"\n");
        fs::permissions(backend, fs::perms::owner_all);
        const std::string conf = r + "/etc/cupsd.conf", files = r + "/etc/cups-files.conf";
        const char *argv[] = {cupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        if (posix_spawn(&pid_, cupsd, nullptr, nullptr, const_cast<char **>(argv), environ) != 0) {
            pid_ = -1;
            GTEST_SKIP() << "cupsd cannot be started";
        }
        for (int i = 0; i < 100 && !fs::exists(socket_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!fs::exists(socket_))
            GTEST_SKIP() << "cupsd did not come up here: " << read_file(root_ / "log/error_log");
        cupsSetServer(socket_.c_str());
        previous_ = set_destination_maker(nullptr);
    }
    void TearDown() override {
        set_destination_maker(previous_);
        cupsSetServer(nullptr);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Set by a derived fixture before SetUp: more entries of printers.conf
    // and more files (paths inside the server's folder, a queue's PPD).
    std::string more_printers_;
    std::vector<std::pair<std::string, std::string>> more_files_;
    fs::path root_, output_;
    std::string socket_;
    pid_t pid_ = -1;
    DestinationMaker previous_ = nullptr;
};


}  // namespace velko::printqueue
