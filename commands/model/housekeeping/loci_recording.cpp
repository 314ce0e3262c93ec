// LOCI: the two kernel arrays and the file unit of the loci recording.
#include "commands/model/housekeeping/loci_recording.h"

#include "cmdlang/messages/message_lines.h"
#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_units.h"

LociState &loci_state() {
    static LociState state;
    return state;
}

extern "C" void loci_stop(void) {
    LociState &s = loci_state();
    if (s.unit) {
        // The file is written whole or not at all: an existing file stays as
        // it was until a recording has put something into the new one.
        int status = 0;
        if (s.recorded > 0) mf_commit_close(&s.unit, &status);
        else mf_close(s.unit, &status);
        if (status != 0)
            cmd_report_line(("The loci file cannot be written: " + s.file_name).c_str(), kSeverityError, 0, 0, 1, 0);
        s.unit = 0;
    }
    s.recorded = 0;
    kernel_array_free(s.points_array);
    kernel_array_free(s.values_array);
    s.points_array = s.values_array = 0;
    s.on = 0;
}

extern "C" int loci_start(void) {
    LociState &s = loci_state();
    if (s.points_array || s.values_array || s.unit) {
        // Keep the new settings while the old recording is released.
        const LociState wanted = s;
        loci_stop();
        s = wanted;
        s.points_array = s.values_array = s.unit = 0;
    }
    const int count = 400, point_size = 28, value_size = 8;
    int status = 0;
    kernel_array_alloc(point_size, count, &s.points_array, &status);
    if (status == 0) kernel_array_alloc(value_size, count, &s.values_array, &status);
    if (status != 0) {
        loci_stop();
        cmd_set_iferr_failed();
        return 0;
    }
    if (!s.file_name.empty()) {
        const std::string name = s.file_name + ",";
        const int binary = 0;
        mf_open_replacing(name.c_str(), &binary, &s.unit, &status);
        if (status != 0 || s.unit == 0) {
            s.unit = 0;
            loci_stop();
            cmd_report_line(("The loci file cannot be opened: " + s.file_name).c_str(), kSeverityError, 0, 0, 1, 0);
            return 0;
        }
    }
    s.on = 1;
    return 1;
}
