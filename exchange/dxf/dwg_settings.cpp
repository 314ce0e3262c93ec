// DWG/DXF settings: switch tests, filters, release keywords, the settings
// records, DWG_ERROR and the measurement.
#include "exchange/dxf/dwg_settings.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/projection/view_parameters.h"
#include "graphics/system_inquiries.h"
#include "kernel/state/settings.h"

namespace {

int g_measurement = 0;  // English at program start

// Position of each item type in the export filter; -1 none.
int export_filter_position(int type) {
    switch (type) {
        case 3: return 0;
        case 11: return 1;
        case 17: return 2;
        case 15: return 3;
        case 1: return 4;
        case 10: return 5;
        case 16: return 6;
        case 2: return 7;
        case 13: return 8;
        case 4: return 9;
        case 5: case 6: case 7: case 8: return 10;
        case 14: return 11;
        default: return -1;
    }
}

}  // namespace

bool switch_value_on(const char *v, SwitchTest test) {
    if (!v) return false;
    switch (test) {
        case SwitchTest::kYesPrefix: return std::strncmp(v, "yes", 3) == 0 || std::strncmp(v, "YES", 3) == 0;
        case SwitchTest::kExactYes: return std::strcmp(v, "yes") == 0 || std::strcmp(v, "YES") == 0;
        case SwitchTest::kFirstLetter: return v[0] == 'y' || v[0] == 'Y';
    }
    return false;
}

bool setting_switch(const char *key, SwitchTest test) {
    char *v = vel_getenv(key);
    const bool on = switch_value_on(v, test);
    free(v);
    return on;
}

int setting_int(const char *key, int unset) {
    char *v = vel_getenv(key);
    if (!v) return unset;
    // Leading digits only, held to the range of an int.
    const long long n = std::strtoll(v, nullptr, 10);
    free(v);
    if (n > 2147483647LL) return 2147483647;
    if (n < -2147483647LL) return -2147483647;
    return static_cast<int>(n);
}

std::string setting_text(const char *key, const char *unset, bool *set) {
    char *v = vel_getenv(key);
    if (set) *set = v != nullptr;
    if (!v) return unset ? unset : "";
    std::string s(v, strnlen(v, 131));
    free(v);
    return s;
}

void FilterFlags::set_from(const char *text) {
    for (int &f : flag) f = 1;
    if (!text) return;
    for (int i = 0; i < 32 && text[i]; ++i)
        if (text[i] == '0') flag[i] = 0;
}

int dxf_format_code(const char *keyword) {
    if (!keyword) return 23;
    std::string k = keyword;
    for (char &c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const struct { const char *word; int code; } kCodes[] = {
        {"vac09", 11}, {"vac10", 13}, {"vac12", 16}, {"vac13", 19}, {"vac14", 21}, {"vac15", 23},
        {"vac18", 25}, {"vac21", 27}, {"vac24", 28}, {"vac27", 31}, {"new", 31},
    };
    for (const auto &c : kCodes)
        if (k == c.word) return c.code;
    return 23;
}

DwgExportSettings &dwg_export_state() {
    static DwgExportSettings s;
    return s;
}

DwgImportSettings &dwg_import_state() {
    static DwgImportSettings s;
    return s;
}

int export_measurement() { return g_measurement; }

void dwg_export_settings_read(int kind) {
    DwgExportSettings &s = dwg_export_state();
    s.kind = kind;
    s.code_page = setting_int("DWG_CODEPAGE", 30);
    // Any value that is not yes-prefix counts as unset: on for DXF only.
    s.dimension_with_block = setting_switch("EXPORT_DIMENSION_WITH_BLOCK", SwitchTest::kYesPrefix) || kind == 1;
    s.tabdash_new_format = setting_switch("DWG_TABDASH_NEW_FORMAT", SwitchTest::kYesPrefix);
    s.set_velko_dash = setting_switch("DWG_SET_VELKO_DASH", SwitchTest::kYesPrefix);
    s.hatch_block_prefix = setting_text("HATCH_BLOCK_PREFIX", "H");
    s.patch3858 = setting_switch("PATCH3858", SwitchTest::kYesPrefix);
    const std::string over = setting_text("EXPORT_DIMENSION_TEXT_OVERRIDE", "");
    s.dimension_text_override = !(over.size() && (over[0] == 'n' || over[0] == 'N'));
    bool filter_set = false;
    const std::string filter = setting_text("EXPORT_FILTER", "", &filter_set);
    s.filter.set_from(filter_set ? filter.c_str() : nullptr);
    s.patch4644 = setting_switch("PATCH4644", SwitchTest::kExactYes);
    if (s.patch4644) {
        const ViewState &v = view_state();
        const double dx = v.box_max[0] - v.box_min[0], dy = v.box_max[1] - v.box_min[1],
                     dz = v.box_max[2] - v.box_min[2];
        s.arc_reference_length = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    s.lines_as_polylines = setting_switch("DXF_EXPORT_LINE_AS_POLYLINE", SwitchTest::kExactYes);
    s.message_level = setting_int("DWG_MESSAGE_LEVEL", 0);
    bool format_set = false;
    const std::string format = setting_text("DXF_EXPORT_FORMAT", "", &format_set);
    s.format_code = dxf_format_code(format_set ? format.c_str() : nullptr);
    s.colour_by_layer = setting_switch("DXF_COLOR_BY_LAYER", SwitchTest::kYesPrefix);
    s.export_units = setting_switch("EXPORT_UNITS", SwitchTest::kYesPrefix);
    if (s.export_units) {
        const int code = 14;
        int length = 0, status = 0;
        char unit[133] = {};
        inquire_text(code, &length, unit, &status);
        const bool english = std::strncmp(unit, "IN", 2) == 0 || std::strncmp(unit, "YD", 2) == 0 ||
                             std::strncmp(unit, "FT", 2) == 0 || std::strncmp(unit, "MI", 2) == 0;
        export_measurement_set(english ? 0 : 1);
    }
}

void dwg_import_settings_read(int splines_unset) {
    DwgImportSettings &s = dwg_import_state();
    bool set = false;
    const std::string filter = setting_text("DXF_FILTER", "", &set);
    s.filter.set_from(set ? filter.c_str() : nullptr);
    // Unset keeps the value of the previous import.
    const std::string xy = setting_text("DXF_XY_FLAG", "", &set);
    if (set) s.xy_flag = switch_value_on(xy.c_str(), SwitchTest::kFirstLetter);
    s.block_prefix = setting_text("DWG_BLOCK_PREFIX", "");
    s.unite_3dfaces = setting_switch("DWG_UNITE_3DFACES", SwitchTest::kFirstLetter);
    s.text_from_dim = setting_switch("DWG_TEXT_FROM_DIM", SwitchTest::kFirstLetter);
    s.tabdash_new_format = setting_switch("DWG_TABDASH_NEW_FORMAT", SwitchTest::kYesPrefix);
    s.set_velko_dash = setting_switch("DWG_SET_VELKO_DASH", SwitchTest::kYesPrefix);
    s.patch4005 = setting_switch("PATCH4005", SwitchTest::kYesPrefix);
    s.patch4148 = setting_switch("PATCH4148", SwitchTest::kExactYes);
    s.import_frozen_layers = setting_switch("IMPORT_FROZEN_LAYERS", SwitchTest::kExactYes);
    s.message_level = setting_int("DWG_MESSAGE_LEVEL", 0);
    s.scan_mode = setting_switch("DWG_SCAN_MODE", SwitchTest::kYesPrefix);
    s.new_scanlayer = setting_switch("DWG_NEW_SCANLAYER", SwitchTest::kYesPrefix);
    s.splines_approximation = setting_int("SPLINES_APPROXIMATION", splines_unset);
    s.expand = setting_switch("DXF_EXPAND", SwitchTest::kYesPrefix);
    s.skip_fonts = setting_switch("SKIP_FONTS", SwitchTest::kFirstLetter);
    s.scan_layer_file = setting_text("SCANLAYER", "");
    s.scan_linetype_file = setting_text("SCANLINETYPE", "");
}

extern "C" {

int export_filter_excludes(int type) {
    const int p = export_filter_position(type);
    return p >= 0 && dwg_export_state().filter.flag[p] == 0;
}

int import_filter_excludes(int position) {
    return position >= 0 && position < 32 && dwg_import_state().filter.flag[position] == 0;
}

int export_lines_as_polylines(void) { return dwg_export_state().lines_as_polylines; }

void dwg_error_set(const char *value) {
    // The whole text "DWG_ERROR=" and the value within 255 characters.
    char text[256];
    std::snprintf(text, sizeof text, "DWG_ERROR=%s", value ? value : "");
    vel_putenv(text);
}

void export_measurement_set(int metric) {
    if (metric == 0 || metric == 1) g_measurement = metric;
}

}  // extern "C"
