// The libcups destination: one raw job with one document on the default
// server; every status of the print system is checked.
#include <cups/cups.h>

#include "links/printqueue/print_queue.h"

namespace velko::printqueue {

namespace {

// Carries one job: create_job, start_document, write as often as needed, then finish_document. The
// queue name and job number kept by the first call serve all the later ones.
class CupsDestination : public Destination {
public:
    ~CupsDestination() override {
        if (options_) cupsFreeOptions(option_count_, options_);
    }

    bool create_job(const std::string &queue, const std::string &title, const std::string &options,
                    std::string *error) override {
        if (!cups_available(error)) return false;
        queue_ = queue;
        // Parsing allocates the array that the destructor frees; "copies=2 landscape" gives two
        // options, the second with the value true.
        if (!options.empty()) option_count_ = cupsParseOptions(options.c_str(), 0, &options_);
        job_ = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), option_count_, options_);
        // A second copy of the number, because job_ goes back to 0 once the job is finished or
        // cancelled while job_id must still name it.
        made_ = job_;
        if (job_ == 0) {
            *error = cupsLastErrorString();
            return false;
        }
        return true;
    }

    bool start_document(std::string *error) override {
        // The last argument, 1, marks this as the job's final document, so the server need not
        // wait for another. CONTINUE means that it is ready for the data.
        const http_status_t status =
            cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, "plot", CUPS_FORMAT_RAW, 1);
        if (status != HTTP_STATUS_CONTINUE) {
            *error = cupsLastErrorString();
            return false;
        }
        return true;
    }

    bool write(const char *data, size_t count, std::string *error) override {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, data, count) != HTTP_STATUS_CONTINUE) {
            *error = cupsLastErrorString();
            return false;
        }
        return true;
    }

    bool finish_document(std::string *error) override {
        const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str());
        // The IPP success codes run up to OK_CONFLICTING, so only higher values are errors.
        if (status > IPP_STATUS_OK_CONFLICTING) {
            *error = cupsLastErrorString();
            return false;
        }
        // From here on cancel_job does nothing, so cleaning up after a success cannot withdraw the
        // finished job.
        job_ = 0;
        return true;
    }

    void cancel_job() override {
        if (job_ != 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
        job_ = 0;
    }

    int job_id() const override { return made_; }

private:
    std::string queue_;
    int job_ = 0, made_ = 0;
    int option_count_ = 0;
    cups_option_t *options_ = nullptr;
};

}  // namespace

// kUnknown covers a library that does not load, a failed query and a job that the server no longer
// lists.
JobState queued_job_state(const std::string &queue, int job_id) {
    if (!cups_available(nullptr)) return JobState::kUnknown;
    cups_job_t *jobs = nullptr;
    // Asks for the jobs of all users (0) and for ended ones too; otherwise a completed job would
    // be missing and never reported as kDone.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    JobState state = JobState::kUnknown;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != job_id) continue;
        switch (jobs[i].state) {
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_HELD: state = JobState::kWaiting; break;
        case IPP_JSTATE_PROCESSING:
        // A job stopped in mid-print still counts as printing, whereas one held before its start
        // counts as waiting.
        case IPP_JSTATE_STOPPED: state = JobState::kPrinting; break;
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED: state = JobState::kCancelled; break;
        case IPP_JSTATE_COMPLETED: state = JobState::kDone; break;
        }
    }
    cupsFreeJobs(count, jobs);
    return state;
}

// Needs a real error string, since a refused cancel writes to it.
bool cancel_queued_job(const std::string &queue, int job_id, std::string *error) {
    if (!cups_available(error)) return false;
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job_id, 0) > IPP_STATUS_OK_CONFLICTING) {
        *error = cupsLastErrorString();
        return false;
    }
    return true;
}

std::unique_ptr<Destination> make_cups_destination() { return std::make_unique<CupsDestination>(); }

}  // namespace velko::printqueue
