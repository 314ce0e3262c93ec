// Reading the HIDE_* settings of a hidden-line or shaded request.
#include "hiddenline/hl_settings.h"

#include <cstdlib>

#include "hiddenline/hl_state.h"
#include "kernel/state/settings.h"

// Copies named settings into the shared HlState through a lookup the caller supplies, so the
// parsing does not depend on where the strings come from.
HlSettingLookup hl_store_lookup(void) {
    return [](const char *name, std::string *value) {
        char *v = vel_getenv(name);
        if (!v) return false;
        *value = v;
        // The string from vel_getenv is freed here, once value holds its own copy.
        std::free(v);
        return true;
    };
}

void hl_read_hide_settings(const HlSettingLookup &lookup, int approx_count) {
    HlState &s = hl_state();
    std::string v;
    s.patch2824 = lookup("PATCH2824", &v) ? 1 : 0;
    s.advanced = s.qsx_mode = 0;
    if (lookup("HIDE_MODE", &v)) {
        s.qsx_mode = v == "QSX" || v == "qsx";
        s.advanced = s.qsx_mode || v == "ADVANCED" || v == "advanced";
    }
    // Outside the advanced mode both fields keep their earlier values.
    if (s.advanced) {
        s.pipes_hatch = lookup("HIDE_PIPES_HATCH", &v) ? std::atoi(v.c_str()) : 0;
        s.advanced_approx = approx_count;
    }
    // The 8 applies only to a missing key: text without a leading number gives 0.
    s.minimum_app = lookup("HIDE_MINIMUM_APP", &v) ? std::atoi(v.c_str()) : 8;
    s.mode_threshold = lookup("HIDE_MODE_THRESHOLD", &v) ? std::atof(v.c_str()) : 0.2;
    s.non_orthogonal = lookup("HIDE_MODE_NON_ORTHOGONAL", &v) && (v == "yes" || v == "YES");
}

void hl_read_shade_settings(const HlSettingLookup &lookup) {
    std::string v;
    // QSX gives 0 here, and qsx_mode is left unchanged.
    hl_state().advanced = lookup("HIDE_MODE", &v) && (v == "ADVANCED" || v == "advanced");
}
