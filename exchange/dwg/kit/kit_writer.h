// Writes a drawing database as a DXF file through dxflib's writer interface: R12
// (AC1009: no handles, no block records, layouts or complex linetype
// elements, which that release lacks) or R2000 (AC1015, with handles,
// owners, the layouts and their viewports). The records whose fixed
// values dxflib's own table and object writers would put in (the active
// viewport, layouts, linetype elements, handles) are written group code by
// group code; the file is written at the host path given. Raises KitError
// when the file cannot be written.
#pragma once

#include <string>

#include "exchange/dwg/kit/kit_database.h"

namespace kit {

enum class DxfRelease { kR12, kR2000 };

void write_dxf(const Database &db, const std::string &path, DxfRelease release);

}  // namespace kit
