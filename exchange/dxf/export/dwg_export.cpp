// The drawing layer's start and stop, the export worker and entry.
#include "exchange/dxf/export/dwg_export.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/export/export_log.h"
#include "exchange/dxf/kit/kit_writer.h"
#include "exchange/dxf/export/dwg_kit_state.h"
#include "exchange/dxf/mapping_tables.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/settings.h"

// Carries one export through from the settings to the finished file. dwg_export_settings loads the
// shared export settings, copies some into the mapping options, reloads the tables and calls
// dwg_export_write, which fills a database and writes it to a temporary file that takes the
// target's place only at the commit. Failures during the write travel as exceptions to the
// handlers at its end, which report them, set the error value and give 1. The start and stop calls
// and the count of running exports share the single DwgKitState made here on first use.
DwgKitState &dwg_kit_state() {
    static DwgKitState k;
    return k;
}

namespace {

DwgKitState &kit_state() { return dwg_kit_state(); }

// Counts the exports under way. dwg_export_write pairs it with kit_uninitialise on success and on
// the failures it catches, and the count never drops below 0.
void kit_initialise() { ++kit_state().running; }
void kit_uninitialise() {
    if (kit_state().running > 0) --kit_state().running;
}

// The description a kit error gives, in 8 bits, cut so that the setting's
// whole text stays within 255 characters.
std::string error_value(const char *code, const std::string &description) {
    std::string value = std::string(code) + " - " + description;
    // "DWG_ERROR=" has 10 characters, so the value may have 245; after "1001 - " that leaves 238
    // for the description.
    const size_t room = 255 - std::strlen("DWG_ERROR=");
    if (value.size() > room) value.resize(room);
    return value;
}

std::string file_status_text(int status) {
    switch (status) {
        case kFileNotFound: return "the folder does not exist";
        case kFileIsFolder: return "the name is a folder";
        case kFileNoAccess: return "no permission";
        case kFileNoSpace: return "no space left";
        // Statuses from kFileSystemError upward carry the system's errno as an offset, so
        // kFileSystemError + 13 gives strerror(13); other unknown numbers are shown as they are.
        default: return status >= kFileSystemError ? std::strerror(status - kFileSystemError) : "error " + std::to_string(status);
    }
}

const char kNoDwgWrite[] = "DWG files cannot be written: no DWG library exists on this platform";

}  // namespace

// Each test relies on the ones before it, so the order matters. Codes below 14 and 17 to 21 are
// inexact, the rest exact: 12 asks for R10 and is written as R12, 20 asks for R14 and is written
// as R2000, 23 is R2000 itself. Codes above 28 all give R2013.
DxfRelease dxf_release_of(int code) {
    using W = kit::DxfRelease;
    if (code < 11) return {"R2.5", true, W::kR12, false};
    if (code == 11) return {"R9", true, W::kR12, false};
    if (code <= 13) return {"R10", true, W::kR12, false};
    if (code <= 16) return {"R11/R12", true, W::kR12, code >= 14};
    if (code <= 19) return {"R13", false, W::kR2000, false};
    if (code <= 21) return {"R14", false, W::kR2000, false};
    if (code <= 23) return {"R15 (2000)", false, W::kR2000, code >= 22};
    if (code <= 25) return {"R18 (2004)", false, W::kR2004, code >= 24};
    if (code <= 27) return {"R21 (2007)", false, W::kR2007, code >= 26};
    if (code == 28) return {"R24 (2010)", false, W::kR2010, true};
    return {"R27 (2013)", false, W::kR2013, true};
}

void dwg_report_error(const std::string &description) {
    const std::string line = "DXF layer - Error: " + description;
    cmd_report_line(line.c_str(), kSeverityError, 1, 0, 0, 0);
}

extern "C" {

void adinit_path(char buffer[256]) {
    char *v = vel_getenv("ADINIT_NAME");
    // The value is copied before its memory is freed; free accepts the null of an unset variable.
    const std::string name = v ? v : "-VEVUZUROZ/adinit.dat";
    free(v);
    char expanded[256] = {};
    const char *path = envchar_expand_path(name.c_str(), expanded);
    std::snprintf(buffer, 256, "%s", path ? path : name.c_str());
}

void dwg_kit_start(void) {
    kit_state().started = true;
    // The code-page mapping file is looked for once; the conversion itself
    // goes through iconv, which needs no such file.
    char path[256];
    adinit_path(path);
    // An unreadable file is no error: the path just stays empty.
    kit_state().mapping_path = access(path, R_OK) == 0 ? path : "";
}

void dwg_kit_stop(void) {
    kit_state().started = false;
    kit_state().mapping_path.clear();
}

int dwg_codepage_of(int number) { return number >= 1 && number <= 45 ? number : 0; }

int dwg_export_settings(const char *file_name, int kind) {
    const std::string name = file_name ? file_name : "";
    // The error value is reset first, so a code left by an earlier export cannot be taken for this
    // one's.
    dwg_error_set("0000 -");
    const std::string host = velko::layer_host_path(name);
    export_log_begin(host);
    dwg_export_settings_read(kind);
    const DwgExportSettings &s = dwg_export_state();
    MappingOptions &o = mapping_options();
    o.message_level = s.message_level;
    o.colour_by_layer = s.colour_by_layer;
    o.tabdash_new_format = s.tabdash_new_format;
    o.set_velko_dash = s.set_velko_dash;
    mapping_tables_reload();
    tabhatch_read();
    const int written = dwg_export_write(name.c_str(), kind, s.format_code, s.code_page);
    export_log_end();
    return written == 0 ? 0 : -1;
}

int dwg_export_write(const char *file_name, int kind, int format_code, int codepage) {
    const std::string name = file_name ? file_name : "";
    kit_initialise();
    velko::FileReplacement r;
    // True only while a temporary file waits to be committed, which is when the abandon at the end
    // has to run.
    bool open = false;
    DwgExportState &state = dwg_export_conversion_state();
    int result = 0;
    try {
        if (kind != 1) throw kit::KitError(std::string(kNoDwgWrite) + ": " + name);
        const DxfRelease release = dxf_release_of(format_code);
        const std::string host = velko::layer_host_path(name);
        const int status = velko::replacement_open(host, &r);
        if (status != 0) throw kit::KitError("Cannot create the file " + name + ": " + file_status_text(status));
        open = true;
        kit::Database db(export_measurement());
        db.header.comments = "File was created by Velko";
        db.header.code_page = dwg_codepage_of(codepage);
        // The state outlives the call, so it is emptied before each fill; kind and r12 must be set
        // before the fill, since the entity writers depend on them.
        state = DwgExportState();
        state.kind = kind;
        state.r12 = release.r12;
        dwg_database_fill(db);
        kit::write_dxf(db, r.temp, release.written);
        // Cleared before the commit, so a failed commit throws without the abandon running as
        // well.
        open = false;
        const int committed = velko::replacement_commit(&r, 0);
        if (committed != 0) throw kit::KitError("Cannot write the file " + name + ": " + file_status_text(committed));
        // Inexact releases are written only as R12 or R2000, so two names are enough here. The
        // warning leaves the result at 0.
        if (!release.exact) {
            const std::string line = std::string("Release ") + release.asked + " is written as " +
                                     (release.r12 ? "R11/R12 (AC1009)" : "R15 (2000, AC1015)") + ": " + name;
            cmd_report_line(line.c_str(), kSeverityWarning, 1, 0, 0, 0);
        }
    } catch (const kit::KitError &e) {
        dwg_report_error(e.what());
        dwg_error_set(error_value("1001", e.what()).c_str());
        result = 1;
    } catch (const std::exception &) {
        cmd_report_line("DXF layer - Unexpected Error.", kSeverityError, 1, 0, 0, 0);
        dwg_error_set("1008 - nUnexpected Error");
        result = 1;
    }
    if (open) velko::replacement_abandon(&r);
    // The database ended with the try block, so the state is emptied to keep no pointer to it.
    state = DwgExportState();
    kit_uninitialise();
    return result;
}

}  // extern "C"
