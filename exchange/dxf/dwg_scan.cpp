// The scan mode of the import: the drawing's tables read and listed.
#include "exchange/dxf/dwg_scan.h"

#include <cmath>
#include <cstdio>

#include "exchange/dxf/export/dwg_export.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/messages/output.h"

namespace {

// Names are listed as the 8-bit texts they are, at most 255 characters.
std::string listed_name(const std::string &name) { return name.substr(0, 255); }

bool write_list(const std::string &setting_value, const std::string &text) {
    char buffer[kFullPathBuffer];
    const char *expanded = envchar_expand_path(setting_value.c_str(), buffer);
    const std::string path = velko::layer_host_path(expanded ? expanded : setting_value);
    if (!expanded || velko::replace_file_contents(path, text) != 0) {
        vel_printf("SCAN mode : error in opening the file\n");
        dwg_error_set("0007 Scan layers file not found");
        return false;
    }
    return true;
}

}  // namespace

std::string dwg_layer_list(const kit::Database &db, bool with_states) {
    std::string out;
    int n = 0;
    for (const kit::Layer &l : db.layers()) {
        out += std::to_string(n++) + " " + listed_name(l.name);
        if (with_states) {
            out += l.off ? " OFF" : " ON";
            out += l.frozen ? " FROZEN" : " THAWED";
            out += l.viewport_frozen ? " VPFROZEN" : " VPTHAWED";
            out += l.locked ? " LOCKED" : " UNLOCKED";
        }
        out += "\n";
    }
    return out;
}

std::string dwg_linetype_list(const kit::Database &db, bool new_format) {
    std::string out;
    int n = 0;
    for (const kit::Linetype &t : db.linetypes()) {
        if (t.name == "ByBlock" || t.name == "ByLayer") continue;
        const std::string number = std::to_string(n++);
        if (!new_format) {
            out += number + " " + listed_name(t.name) + "\n";
        } else if (t.name == "Continuous") {
            out += number + " Continuous 1.0 0.0 0.0 0.0 0.0 0.0 \n";
        } else {
            out += number + " " + listed_name(t.name);
            for (const kit::Dash &d : t.dashes) {
                char value[64];
                std::snprintf(value, sizeof value, " %f", std::fabs(d.length));
                out += value;
            }
            out += "\n";
        }
    }
    return out;
}

extern "C" {

int dwg_scan_run(const char *drawing_path) {
    const DwgImportSettings &s = dwg_import_state();
    kit::Database db(0);
    kit::ReadInfo info;
    info.tables_only = true;
    try {
        kit::read_dxf(drawing_path ? drawing_path : "", db, info);
    } catch (const std::exception &e) {
        dwg_report_error(e.what());
        dwg_error_set(("0001 - " + std::string(e.what())).substr(0, 245).c_str());
        return 0;
    }
    bool done = true;
    if (!s.scan_layer_file.empty()) done = write_list(s.scan_layer_file, dwg_layer_list(db, s.new_scanlayer != 0));
    if (done && !s.scan_linetype_file.empty())
        done = write_list(s.scan_linetype_file, dwg_linetype_list(db, s.tabdash_new_format != 0));
    return done ? 1 : 0;
}
}
