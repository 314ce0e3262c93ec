// The import command worker: DWG_ERROR and the import settings read afresh,
// the mapping tables read, then the drawing read. DWG has no library on
// this platform: an import of that kind is refused.
#pragma once

extern "C" {
// kind 0 DWG, 1 DXF; keep nonzero adds to the model. 0 done, -1 failed.
int dwg_import_settings(const char *file_name, int kind, int keep);
}
