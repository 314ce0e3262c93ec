// PrintJob over the destination in use.
#include "links/printqueue/print_queue.h"
#include "links/printqueue/print_seam_state.h"

namespace velko::printqueue {

// Carries one raw job at a time through a destination that open makes and close or a failure gives
// up; a non-null destination_ is what marks the job as open. The maker in the static slot is read
// at each open, so changing it affects later jobs only.
DestinationMaker &destination_maker_slot() {
    static DestinationMaker current = nullptr;
    return current;
}

namespace {
DestinationMaker &maker() { return destination_maker_slot(); }
}  // namespace

PrintJob::~PrintJob() {
    // A job dropped without close is cancelled, not printed.
    if (destination_) destination_->cancel_job();
}

Result PrintJob::fail(Step step, const std::string &detail) {
    if (destination_) destination_->cancel_job();
    // Released after the cancel, so the destructor does not cancel a second time.
    destination_.reset();
    return Result{false, step, detail};
}

Result PrintJob::open(const std::string &queue, const std::string &title, const std::string &options) {
    if (destination_) close();
    destination_ = maker() ? maker()() : make_cups_destination();
    std::string error;
    if (!destination_->create_job(queue, title, options, &error)) {
        destination_.reset();  // no job was made, so there is nothing to cancel
        return Result{false, Step::kOpen, error};
    }
    if (!destination_->start_document(&error)) return fail(Step::kStartDocument, error);
    return Result{};
}

Result PrintJob::write(const char *data, size_t count) {
    if (!destination_) return Result{false, Step::kNotOpen, "no print job is open"};
    std::string error;
    // A count of 0 succeeds without reaching the destination.
    if (count > 0 && !destination_->write(data, count, &error)) return fail(Step::kWrite, error);
    return Result{};
}

Result PrintJob::close() {
    if (!destination_) return Result{};
    std::string error;
    if (!destination_->finish_document(&error)) return fail(Step::kFinish, error);
    // Read before the reset, as the number comes from the destination.
    job_id_ = destination_->job_id();
    destination_.reset();
    return Result{};
}

}  // namespace velko::printqueue
