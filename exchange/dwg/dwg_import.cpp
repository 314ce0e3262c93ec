// The import command worker.
#include "exchange/dwg/dwg_import.h"

#include <string>

#include "exchange/dwg/dwg_export.h"
#include "exchange/dwg/dwg_settings.h"
#include "exchange/dwg/mapping_tables.h"

namespace {

// The text for the kind asked for goes in front of the file name, so the message reads as the
// reason, a colon and the name.
const char kNoDwgRead[] = "DWG files cannot be read: no DWG library exists on this platform";
const char kNoDxfRead[] = "DXF files cannot be read: the DXF reader is not built";

}  // namespace

// A null file name is taken as an empty one.
extern "C" int dwg_import_settings(const char *file_name, int kind, int keep) {
    (void)keep;
    const std::string name = file_name ? file_name : "";
    dwg_error_set("0000 -");
    MappingOptions &o = mapping_options();
    tabhatch_read();
    dwg_import_settings_read(0);
    const DwgImportSettings &s = dwg_import_state();
    o.message_level = s.message_level;
    o.tabdash_new_format = s.tabdash_new_format;
    o.set_velko_dash = s.set_velko_dash;
    mapping_tables_reload();
    // Kind 0 picks the DWG text and any other value the DXF one.
    const std::string description = std::string(kind == 0 ? kNoDwgRead : kNoDxfRead) + ": " + name;
    dwg_report_error(description);
    // The cut counts the prefix: its 7 characters leave 238 for the description, while the line
    // reported above keeps its full length.
    dwg_error_set(("0001 - " + description).substr(0, 245).c_str());
    return -1;
}
