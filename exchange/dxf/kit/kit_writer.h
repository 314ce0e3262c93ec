// Writes a drawing database as a DXF file through dxflib's writer interface: R12
// (AC1009: no handles, no block records, layouts or complex linetype
// elements, which that release lacks) or R2000 and later (AC1015, AC1018,
// AC1021, AC1024, AC1027: with handles, owners, the layouts and their
// viewports; from AC1021 on the texts are UTF-8). The records whose fixed
// values dxflib's own table and object writers would put in (the active
// viewport, layouts, linetype elements, handles) are written group code by
// group code; the file is written at the host path given. Raises KitError
// when the file cannot be written.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

namespace kit {

enum class DxfRelease { kR12, kR2000, kR2004, kR2007, kR2010, kR2013 };

// The $ACADVER of a release ("AC1015").
const char *dxf_release_version(DxfRelease release);

void write_dxf(const Database &db, const std::string &path, DxfRelease release);

}  // namespace kit
