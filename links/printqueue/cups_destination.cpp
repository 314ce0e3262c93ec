// The libcups destination: one raw job with one document on the default
// server; every status of the print system is checked.
#include <cups/cups.h>

#include "links/printqueue/print_queue.h"

namespace velko::printqueue {

namespace {

class CupsDestination : public Destination {
public:
    ~CupsDestination() override { cupsFreeOptions(option_count_, options_); }

    bool create_job(const std::string &queue, const std::string &title, const std::string &options,
                    std::string *error) override {
        queue_ = queue;
        if (!options.empty()) option_count_ = cupsParseOptions(options.c_str(), 0, &options_);
        job_ = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), option_count_, options_);
        if (job_ == 0) {
            *error = cupsLastErrorString();
            return false;
        }
        return true;
    }

    bool start_document(std::string *error) override {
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
        if (status > IPP_STATUS_OK_CONFLICTING) {
            *error = cupsLastErrorString();
            return false;
        }
        job_ = 0;
        return true;
    }

    void cancel_job() override {
        if (job_ != 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
        job_ = 0;
    }

private:
    std::string queue_;
    int job_ = 0;
    int option_count_ = 0;
    cups_option_t *options_ = nullptr;
};

}  // namespace

std::unique_ptr<Destination> make_cups_destination() { return std::make_unique<CupsDestination>(); }

}  // namespace velko::printqueue
