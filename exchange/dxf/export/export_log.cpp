// The export log.
#include "exchange/dxf/export/export_log.h"

#include <cstdio>

#include "graphics/faces/face_triangulation.h"
#include "kernel/state/settings.h"

namespace {

// Collects the face triangulation's warnings between the begin and the end of an export, opening
// its file only when a first line arrives.
struct ExportLog {
    std::string name;
    FILE *fp = nullptr;
    bool failed = false;  // the open failed once: no second try
};

ExportLog &log_state() {
    static ExportLog l;
    return l;
}

}  // namespace

void export_log_begin(const std::string &file_name) {
    ExportLog &l = log_state();
    // A log left open by an export that never reached its end is closed before the state is
    // replaced.
    if (l.fp) std::fclose(l.fp);
    l = ExportLog();
    l.name = file_name + ".log";
    set_face_error_log(export_log_write);
}

void export_log_end() {
    ExportLog &l = log_state();
    set_face_error_log(nullptr);
    bool written = false;
    if (l.fp) written = std::fclose(l.fp) == 0;
    l = ExportLog();
    vel_putenv(written ? "EXPORT_LOG=yes" : "EXPORT_LOG=no");
}

extern "C" void export_log_write(const char *line) {
    ExportLog &l = log_state();
    // The name is empty outside an export, so lines arriving then are dropped.
    if (l.name.empty() || l.failed || !line) return;
    if (!l.fp) {
        l.fp = std::fopen(l.name.c_str(), "w");
        if (!l.fp) {
            l.failed = true;
            return;
        }
    }
    std::fprintf(l.fp, "%s\n", line);
}
