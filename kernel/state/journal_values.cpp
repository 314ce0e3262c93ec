// Typed values of the input journal: records written into the recording
// journal's data file and read back from a replayed one.
#include "kernel/state/journal_values.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/text_units.h"

namespace {

// The replayed data file: its unit while a replay runs.
int g_replay_unit = 0;

void stop_with_warning() {
    journal_replay_stop();
    if (!messages_are_suppressed()) print_message_by_value(11, 47);
}

// Parses "kind v1 ... vcount" exactly; false for another kind, a missing
// or extra value, or anything that is no number.
bool parse_record(const std::string &line, int kind, double *values, int count) {
    const char *p = line.c_str();
    char *end = nullptr;
    const long k = std::strtol(p, &end, 10);
    if (end == p || k != kind) return false;
    for (int i = 0; i < count; ++i) {
        p = end;
        values[i] = std::strtod(p, &end);
        if (end == p) return false;
    }
    while (*end == ' ') ++end;
    return *end == 0;
}

}  // namespace

extern "C" {

void journal_replay_start(const char *data_file, int *status) {
    journal_replay_stop();
    const std::string name = velko::unit_name_text(data_file ? data_file : "");
    int st = kFileNoAccess, unit = 0;
    if (!name.empty())
        st = velko::open_path_on_unit(velko::layer_host_path(velko::name_with_default_extension(name, ".dat")), "rb",
                                      velko::kUnitText, &unit);
    if (st != kFileDone) report_error_code(name.c_str(), int(name.size()), st, 3);
    else g_replay_unit = unit;
    if (status) *status = st;
}

void journal_replay_stop(void) {
    if (g_replay_unit) velko::close_unit(g_replay_unit);
    g_replay_unit = 0;
}

int journal_is_replaying(void) { return g_replay_unit ? 1 : 0; }

int journal_read_value(int kind, double *values, int count) {
    if (!g_replay_unit) return 0;
    char buffer[kTextRecordMax + 2];
    const int max = kTextRecordMax, unpack = 0;
    const int n = mf_read_text(g_replay_unit, buffer, max, unpack);
    if (n < 0) {
        journal_replay_stop();  // the recorded answers are used up
        return 0;
    }
    if (!parse_record(std::string(buffer, size_t(n)), kind, values, count)) {
        stop_with_warning();
        return 0;
    }
    return 1;
}

int journal_write_value(int kind, const double *values, int count) {
    if (!journal_is_recording()) return 1;
    int unit = journal_data_unit();
    if (!unit) return 0;
    std::string line = std::to_string(kind);
    for (int i = 0; i < count; ++i) {
        char number[40];
        std::snprintf(number, sizeof number, " %.17g", values[i]);
        line += number;
    }
    const int length = int(line.size()), packed = 0;
    int status = 0;
    mfwtex(unit, line.c_str(), length, packed, &status);
    return status == kFileDone ? 1 : 0;
}

}  // extern "C"
