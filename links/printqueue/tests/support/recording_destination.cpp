// The recording destination: jobs kept in memory, one step made to fail
// on request; and the seams that put it, or a test's printer list, in place.
#include "links/printqueue/tests/support/recording_destination.h"

#include <utility>

#include "links/printqueue/print_seam_state.h"

namespace velko::printqueue {

// The maker in use comes back to the caller, so a test can pass it in again at its end and undo
// its change.
DestinationMaker set_destination_maker(DestinationMaker next) {
    const DestinationMaker previous = destination_maker_slot();
    destination_maker_slot() = next;
    return previous;
}

void replace_print_manager(std::unique_ptr<PrinterSource> source) {
    print_manager_slot() = std::make_unique<PrintManager>(std::move(source));
}

namespace {

// One step shared by the whole program: recording_fail_at sets it and the next create_job takes
// it.
Step &fail_step() {
    static Step step = Step::kNone;
    return step;
}

class RecordingDestination : public Destination {
public:
    bool create_job(const std::string &queue, const std::string &title, const std::string &options,
                    std::string *error) override {
        // Taking the step also clears it, so it touches one job only: after
        // recording_fail_at(Step::kWrite) the first job refuses its writes and the second goes
        // through.
        fail_ = fail_step();
        fail_step() = Step::kNone;
        // Refused before a record exists, so a new destination keeps index_ at its start value.
        if (fail_ == Step::kOpen) return refuse(error);
        recorded_jobs().push_back(RecordedJob{queue, title, options, {}, {}, false, false});
        // An index, not a pointer: a later push_back may move the records.
        index_ = recorded_jobs().size() - 1;
        return true;
    }
    bool start_document(std::string *error) override { return fail_ == Step::kStartDocument ? refuse(error) : true; }
    bool write(const char *data, size_t count, std::string *error) override {
        if (fail_ == Step::kWrite) return refuse(error);
        recorded_jobs()[index_].bytes.append(data, count);
        // The bytes are joined into one string, so the sizes are kept apart to show how the caller
        // cut its data.
        recorded_jobs()[index_].writes.push_back(count);
        return true;
    }
    bool finish_document(std::string *error) override {
        if (fail_ == Step::kFinish) return refuse(error);
        recorded_jobs()[index_].finished = true;
        return true;
    }
    void cancel_job() override {
        // With no job opened, index_ is the largest size_t and nothing is marked.
        if (index_ < recorded_jobs().size()) recorded_jobs()[index_].cancelled = true;
    }

private:
    bool refuse(std::string *error) {
        *error = "refused by the recording destination";
        return false;
    }
    Step fail_ = Step::kNone;
    size_t index_ = size_t(-1);
};

}  // namespace

std::vector<RecordedJob> &recorded_jobs() {
    static std::vector<RecordedJob> jobs;
    return jobs;
}

void recording_fail_at(Step step) { fail_step() = step; }

std::unique_ptr<Destination> make_recording_destination() { return std::make_unique<RecordingDestination>(); }

}  // namespace velko::printqueue
