// The output capture of the tests: it puts its own sink in place of the
// one set and gives that one back when it ends, so captures nest.
#include <utility>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/messages/output_sink_state.h"

namespace {
// The sinks the open captures replaced, innermost last.
std::vector<OutputSink> &replaced_sinks() {
    static std::vector<OutputSink> sinks;
    return sinks;
}
}  // namespace

OutputCapture::OutputCapture() {
    message_flush();
    replaced_sinks().push_back(output_sink_slot());
    set_output_sink([this](const std::string &l) { lines_.push_back(l); });
}

OutputCapture::~OutputCapture() {
    message_flush();
    output_sink_slot() = std::move(replaced_sinks().back());
    replaced_sinks().pop_back();
}

const std::vector<std::string> &OutputCapture::lines() {
    message_flush();
    return lines_;
}

std::string OutputCapture::text() {
    std::string t;
    for (const std::string &l : lines()) t += l + "\n";
    return t;
}
