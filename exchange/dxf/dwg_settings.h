// The settings of the DWG/DXF exchange: the three switch tests, the export
// and import filters, the release keyword, the two settings records that
// the export and the import fill afresh at every run (they keep their
// values in between), DWG_ERROR and the measurement of new drawings.
#pragma once

#include <string>

// The three ways a settings value turns a switch on.
enum class SwitchTest { kYesPrefix, kExactYes, kFirstLetter };
bool switch_value_on(const char *value, SwitchTest test);
// The setting read by name and tested.
bool setting_switch(const char *key, SwitchTest test);
// Leading decimal digits of the setting (an optional sign); no digits give 0,
// an unset key the default.
int setting_int(const char *key, int unset);
// The setting's text (at most 131 characters); unset gives the default and
// *set false.
std::string setting_text(const char *key, const char *unset, bool *set = nullptr);

// 32 flags from a filter text: "0" at a position clears it.
struct FilterFlags {
    int flag[32];
    FilterFlags() { set_from(nullptr); }
    void set_from(const char *text);
};

// The format code of a release keyword (lower-cased, compared whole).
int dxf_format_code(const char *keyword);

struct DwgExportSettings {
    int code_page = 30;
    int dimension_with_block = 0;
    int tabdash_new_format = 0;
    int set_velko_dash = 0;
    std::string hatch_block_prefix = "H";
    int patch3858 = 0;
    int dimension_text_override = 1;
    FilterFlags filter;
    int patch4644 = 0;
    double arc_reference_length = 999999;
    int lines_as_polylines = 0;
    int message_level = 0;
    int format_code = 23;
    int colour_by_layer = 0;
    int export_units = 0;
    int kind = 1;  // 0 DWG, 1 DXF
};

struct DwgImportSettings {
    FilterFlags filter;
    int xy_flag = 0;
    std::string block_prefix;
    int unite_3dfaces = 0;
    int text_from_dim = 0;
    int tabdash_new_format = 0;
    int set_velko_dash = 0;
    int patch4005 = 0;
    int patch4148 = 0;
    int import_frozen_layers = 0;
    int message_level = 0;
    int scan_mode = 0;
    int new_scanlayer = 0;
    int splines_approximation = 0;
    int expand = 0;
    int skip_fonts = 0;
    std::string scan_layer_file, scan_linetype_file;
};

DwgExportSettings &dwg_export_state();
DwgImportSettings &dwg_import_state();
// The measurement of drawings made from now on: 0 English, 1 metric.
int export_measurement();

// Reads the export settings in their order for an export of that kind
// (the measurement from EXPORT_UNITS included).
void dwg_export_settings_read(int kind);
// Reads the import settings in their order; splines_unset is the model's
// current approximation value.
void dwg_import_settings_read(int splines_unset);

extern "C" {
int export_filter_excludes(int type);
int import_filter_excludes(int position);
int export_lines_as_polylines(void);
// DWG_ERROR := value.
void dwg_error_set(const char *value);
// 1 metric, 0 English; any other value leaves the measurement as it is.
void export_measurement_set(int metric);
}
