// A raw print job on a named print queue: open starts the job and its one
// document, write hands bytes over exactly as given (no terminator, no line
// end added, a single byte is a write like any other), close finishes the
// document. Every step of the print system is checked; a failed step names
// itself in the result and cancels the job, so nothing half-made is printed.
//
// The destination is libcups unless a test puts another in its place (the
// recording destination below keeps every job's bytes in memory).
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velko::printqueue {

// The step a result speaks of.
enum class Step { kNone, kOpen, kStartDocument, kWrite, kFinish, kNotOpen };

struct Result {
    bool ok = true;
    Step step = Step::kNone;
    std::string detail;  // the print system's own words on a failure
};

// What a print system offers a job. Each call answers true on success and
// leaves its reason in error otherwise.
class Destination {
public:
    virtual ~Destination() = default;
    // Creates the job and starts its raw document; options is a text of
    // name=value words (empty: none).
    virtual bool create_job(const std::string &queue, const std::string &title, const std::string &options,
                            std::string *error) = 0;
    virtual bool start_document(std::string *error) = 0;
    virtual bool write(const char *data, size_t count, std::string *error) = 0;
    virtual bool finish_document(std::string *error) = 0;
    // Called after a failed step of an open job.
    virtual void cancel_job() = 0;
    // The print server's number of the job made (0: none, or not known).
    virtual int job_id() const { return 0; }
};

// The libcups destination (raw format, default server).
std::unique_ptr<Destination> make_cups_destination();
// Loads libcups on first use (cups_entry_points.cpp); false, with the
// reason in *error when given, when it cannot be loaded. Every use of the
// library asks this first.
bool cups_available(std::string *error);

// What makes the destination of each new job: null is libcups (the tests
// put a recording destination in its place, tests/support).
using DestinationMaker = std::unique_ptr<Destination> (*)();

class PrintJob {
public:
    ~PrintJob();
    Result open(const std::string &queue, const std::string &title, const std::string &options = "");
    Result write(const char *data, size_t count);
    Result close();
    bool is_open() const { return destination_ != nullptr; }
    // The server's number of the job last closed (0 when not known).
    int job_id() const { return job_id_; }

private:
    Result fail(Step step, const std::string &detail);
    std::unique_ptr<Destination> destination_;
    int job_id_ = 0;
};

// A job handed to the print server (libcups): its state now, and its
// cancel (false with the server's reason).
enum class JobState { kUnknown, kWaiting, kPrinting, kDone, kCancelled };
JobState queued_job_state(const std::string &queue, int job_id);
bool cancel_queued_job(const std::string &queue, int job_id, std::string *error);

}  // namespace velko::printqueue
