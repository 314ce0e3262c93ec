// A raw job through libcups to a private print server: cupsd runs in the
// foreground with its own configuration, spool and socket in a scratch
// folder, and its one queue hands each job to a backend that copies it to
// a file. The bytes of the job must arrive there unchanged.
#include "links/printqueue/tests/private_cupsd.h"

namespace velko::printqueue {
namespace {

TEST_F(CupsServer, ARawJobArrivesUnchanged) {
    PrintJob job;
    const Result opened = job.open("rawq", "plot");
    ASSERT_TRUE(opened.ok) << opened.detail;
    const std::string rtl("\x1b*b6W\x81\xff\x00\x81\x00\xd5", 11);
    std::string sent;
    for (const std::string &piece : {std::string("PG;"), std::string(1, '\0'), rtl, std::string(1, '\n')}) {
        ASSERT_TRUE(job.write(piece.data(), piece.size()).ok);
        sent += piece;
    }
    const Result closed = job.close();
    ASSERT_TRUE(closed.ok) << closed.detail;
    for (int i = 0; i < 200 && !fs::exists(output_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(output_)) << read_file(root_ / "log/error_log");
    EXPECT_EQ(read_file(output_), sent) << "NULs, single bytes and line feeds as written";
}

TEST_F(CupsServer, AnUnknownQueueIsRefusedAtTheOpen) {
    PrintJob job;
    const Result r = job.open("noqueue", "plot");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, Step::kOpen);
    EXPECT_FALSE(r.detail.empty());
    EXPECT_FALSE(job.is_open());
}

}  // namespace
}  // namespace velko::printqueue
