// Test support for the drawing layer: its settings back to program start,
// and whether the layer is started with the code-page mapping file it
// found. The programs never link this.
#pragma once
#include <string>

// The export and import settings and the measurement of new drawings back
// to their values at program start.
void dwg_settings_reset();
// 1 while the drawing layer is started (or an export or import runs).
int dwg_kit_started(void);
// The path of the code-page mapping file found at start (empty: none).
const std::string &code_page_mapping_path();
