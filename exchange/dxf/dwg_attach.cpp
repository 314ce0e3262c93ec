// The DWG/DXF layer's start-up.
#include "exchange/dxf/dwg_attach.h"

#include "cmdlang/input/end_sequence.h"
#include "exchange/dxf/export/dwg_export.h"
#include "exchange/dxf/import/dwg_import.h"
#include "exchange/dxf/hatches/hatch_pattern_file.h"
#include "exchange/dxf/mapping_tables.h"

namespace {

void dwg_buffer_free() {
    mapping_tables_reset();
    hatch_file_free();
}

}  // namespace

void dwg_attach() {
    dwg_kit_start();
    hatch_patterns_attach();
    end_hooks().dwg_buffer_free = dwg_buffer_free;
    end_hooks().dwg_kit_uninitialise = dwg_kit_stop;
}

int dwg_export_dxf_file(const char *name) { return dwg_export_settings(name, 1); }
int dwg_export_dwg_file(const char *name) { return dwg_export_settings(name, 0); }
int dwg_import_dwg_file(const char *name, int append) { return dwg_import_settings(name, 0, append); }
int dwg_import_dxf_file(const char *name, int append) { return dwg_import_settings(name, 1, append); }
