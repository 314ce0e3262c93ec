// Start-up of the DWG/DXF layer: the drawing layer started, and its part of
// the program's end (the layer's tables freed, the drawing layer stopped).
#pragma once

void dwg_attach();
// The workers as the file command calls them (name, and append on import).
int dwg_export_dxf_file(const char *name);
int dwg_export_dwg_file(const char *name);
int dwg_import_dwg_file(const char *name, int append);
int dwg_import_dxf_file(const char *name, int append);
