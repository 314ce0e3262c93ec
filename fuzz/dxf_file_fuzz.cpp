// Fuzz target: a DXF drawing read by IMPORT (the reader on dxflib, the walk
// and the conversions), replacing the model and then added to it.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.dxf", "IMPORT fz.dxf\nIMPORT fz.dxf, a");
    return 0;
}
