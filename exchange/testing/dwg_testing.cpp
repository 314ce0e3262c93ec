// The drawing layer's reset and start state for the tests
// (exchange/testing/dwg_testing.h).
#include "exchange/testing/dwg_testing.h"

#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/export/dwg_kit_state.h"

void dwg_settings_reset() {
    dwg_export_state() = DwgExportSettings();
    dwg_import_state() = DwgImportSettings();
    export_measurement_set(0);
}

int dwg_kit_started(void) { return dwg_kit_state().started || dwg_kit_state().running > 0; }

const std::string &code_page_mapping_path() { return dwg_kit_state().mapping_path; }
