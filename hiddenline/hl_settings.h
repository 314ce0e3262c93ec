// The HIDE_* settings that every hidden-line or shaded drawing request reads
// afresh, by name, into the module state (hl_state.h).
#pragma once

#include <functional>
#include <string>

// Looks a setting up by name: true with its value, false when it is not set.
using HlSettingLookup = std::function<bool(const char *name, std::string *value)>;

// The program's settings store (vel_getenv).
HlSettingLookup hl_store_lookup(void);

// For a hidden-line request: PATCH2824 (set when present), HIDE_MODE (exactly
// "ADVANCED", "advanced", "QSX" or "qsx" is the advanced mode, the last two
// its two-pass variant), in the advanced mode HIDE_PIPES_HATCH (integer,
// default 0) and the approximation count kept for it, HIDE_MINIMUM_APP
// (integer, default 8), HIDE_MODE_THRESHOLD (real, default 0.2) and
// HIDE_MODE_NON_ORTHOGONAL ("yes" or "YES"). Missing keys give the defaults.
void hl_read_hide_settings(const HlSettingLookup &lookup, int approx_count);

// For a shaded request: HIDE_MODE only, where only "ADVANCED" and "advanced"
// count; every other setting stays as the last hidden-line request left it.
void hl_read_shade_settings(const HlSettingLookup &lookup);
